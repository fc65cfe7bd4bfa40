/*
 * Builds and runs the user dialog for one user in Insert or Edit mode. The constructor only lays
 * out the boxes; the first showEvent prepares them for the mode, drawing a new id for Insert. For
 * Edit, loadUser is to be called before the dialog is shown, because showEvent reads the id it
 * loads and m_stored keeps the row as read. save gathers the boxes with entries, checks them
 * through UserRoutines, asks for confirmation and passes the record and any photo path from
 * loadPhoto to UserRoutines::save.
 */
#include "admin/UserSetup.h"

#include "core/NumberRoutines.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "frame/LoginConnections.h"
#include "frame/NumberBox.h"
#include "platform/Database.h"
#include "platform/Prompts.h"
#include "platform/drawing/Jpeg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The helpers create widgets without a parent; the layouts installed on the dialog reparent them
// to it.
QLineEdit *lineEdit(const QString &name)
{
    auto *box = new QLineEdit;
    box->setObjectName(name);
    return box;
}

QCheckBox *checkBox(const QString &name, const QString &caption)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

QLineEdit *amountEdit(const QString &name)
{
    QLineEdit *box = lineEdit(name);
    // Such a box takes only amounts; save calls NumberBox::check on both before any other check.
    NumberBox::install(box, NumberRule::amount(QStringLiteral("an amount")));
    return box;
}

} // namespace

UserSetup::UserSetup(SaveMode mode, QWidget *parent) : QDialog(parent), m_mode(mode)
{
    setObjectName(QStringLiteral("UserSetup"));
    setWindowTitle(QStringLiteral("Application User Setup"));

    auto *menu = new QMenuBar(this);
    FormHelper::addExitItem(menu, this, QStringLiteral("E&xit"));

    txtUserId = lineEdit(QStringLiteral("txtUserId"));
    FormHelper::makeReadOnly(txtUserId);
    txtLoginId = lineEdit(QStringLiteral("txtLoginId"));
    // Login id and user name are capped at 50 characters and kept upper case as typed.
    txtLoginId->setMaxLength(50);
    FormHelper::keepUpperCase(txtLoginId);
    txtUserName = lineEdit(QStringLiteral("txtUserName"));
    txtUserName->setMaxLength(50);
    FormHelper::keepUpperCase(txtUserName);
    txtPassword = lineEdit(QStringLiteral("txtPassword"));
    txtVerify = lineEdit(QStringLiteral("txtVerify"));
    for (QLineEdit *box : {txtPassword, txtVerify})
        box->setEchoMode(QLineEdit::Password);
    chkPasswordChange = checkBox(QStringLiteral("chkPasswordChange"), QStringLiteral("Password Change"));
    cboStatus = new QComboBox;
    cboStatus->setObjectName(QStringLiteral("cboStatus"));
    // showUser selects the status by its stored text and entries sends the chosen text back, so
    // these texts are what gets stored.
    cboStatus->addItems({QStringLiteral("Active"), QStringLiteral("Deactive")});
    chkDiscount = checkBox(QStringLiteral("chkDiscount"), QStringLiteral("Discount"));
    chkShowCost = checkBox(QStringLiteral("chkShowCost"), QStringLiteral("Show Cost"));
    chkSupervisor = checkBox(QStringLiteral("chkSupervisor"), QStringLiteral("Supervisor"));

    auto *options = new QGroupBox(QStringLiteral("Options"));
    auto *optionGrid = new QGridLayout(options);
    // Thirteen option boxes fill two columns of seven rows: i=8 lands at row 8%7=1, column 8/7=1.
    // Their order matches the xflag columns in showUser and the options index in entries.
    for (int i = 0; i < 13; ++i) {
        QCheckBox *box = checkBox(QStringLiteral("chkOption%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                  QStringLiteral("Option %1").arg(i + 1));
        chkOptions << box;
        optionGrid->addWidget(box, i % 7, i / 7);
    }
    txtAmount1 = amountEdit(QStringLiteral("txtAmount1"));
    txtAmount2 = amountEdit(QStringLiteral("txtAmount2"));
    // The amounts take rows 7 and 8, below the seven-row option columns.
    optionGrid->addWidget(new QLabel(QStringLiteral("Amount 1")), 7, 0);
    optionGrid->addWidget(txtAmount1, 7, 1);
    optionGrid->addWidget(new QLabel(QStringLiteral("Amount 2")), 8, 0);
    optionGrid->addWidget(txtAmount2, 8, 1);

    picPhoto = new QLabel;
    picPhoto->setObjectName(QStringLiteral("picPhoto"));
    picPhoto->setFixedSize(150, 180);
    picPhoto->setFrameShape(QFrame::Box);
    picPhoto->setAlignment(Qt::AlignCenter);
    btnUpload = new QPushButton(QStringLiteral("&Upload"));
    btnUpload->setObjectName(QStringLiteral("btnUpload"));
    btnSave = new QPushButton(QStringLiteral("&Save && Exit"));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnCancel = new QPushButton(QStringLiteral("&Cancel &&Exit"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // With auto-default off, Enter in a box does not click whichever button last had focus; the
    // onEnter handlers decide instead.
    for (QPushButton *b : {btnUpload, btnSave, btnCancel})
        b->setAutoDefault(false);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("User Id"), txtUserId);
    fields->addRow(QStringLiteral("Login Id"), txtLoginId);
    fields->addRow(QStringLiteral("User Name"), txtUserName);
    fields->addRow(QStringLiteral("Password"), txtPassword);
    fields->addRow(QStringLiteral("Verify"), txtVerify);
    fields->addRow(QString(), chkPasswordChange);
    fields->addRow(QStringLiteral("Status"), cboStatus);
    fields->addRow(QString(), chkDiscount);
    fields->addRow(QString(), chkShowCost);
    fields->addRow(QString(), chkSupervisor);
    auto *photo = new QVBoxLayout;
    photo->addWidget(picPhoto);
    photo->addWidget(btnUpload);
    photo->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(options);
    top->addLayout(photo);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(top);
    layout->addLayout(buttons);

    FormHelper::install(this, btnSave);
    // Enter in Verify saves at once, Enter in Amount 1 only moves to Save, and Enter in Amount 2
    // moves back to Status.
    FormHelper::onEnter(txtVerify, [this] {
        btnSave->setFocus();
        btnSave->click();
    });
    FormHelper::onEnter(txtAmount1, [this] { btnSave->setFocus(); });
    FormHelper::onEnter(txtAmount2, [this] { cboStatus->setFocus(); });
    // For Insert, every edit of the login id overwrites the user name, including a name typed by
    // hand.
    connect(txtLoginId, &QLineEdit::textEdited, this, [this] {
        if (m_mode == SaveMode::Insert)
            txtUserName->setText(txtLoginId->text());
    });
    connect(chkPasswordChange, &QCheckBox::toggled, this, &UserSetup::allowPasswordEntry);
    connect(btnUpload, &QPushButton::clicked, this, &UserSetup::uploadPhoto);
    connect(btnSave, &QPushButton::clicked, this, &UserSetup::save);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void UserSetup::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_prepared)
        return; // a message box closing over the dialog
    // The preparation below must run once, before any user action, as it resets boxes.
    m_prepared = true;
    if (m_mode == SaveMode::Insert) {
        // If drawing the id fails, m_editUserId stays 0 and the box shows 0.
        FormHelper::runGuarded([this] { m_editUserId = UserRoutines::nextUserId(ConnectionName::Main); });
        txtUserId->setText(QString::number(m_editUserId));
        cboStatus->setCurrentText(QStringLiteral("Active"));
        // A new user starts with every option ticked, Amount 2 at 0.00 and Password Change
        // disabled, since entries always sets the password on Insert.
        for (QCheckBox *box : std::as_const(chkOptions))
            box->setChecked(true);
        txtAmount2->setText(QStringLiteral("0.00"));
        chkPasswordChange->setEnabled(false);
        txtLoginId->setFocus();
        return;
    }
    // On Edit the login id never changes; the user name is read-only only for user 1.
    FormHelper::makeReadOnly(txtLoginId);
    FormHelper::makeReadOnly(txtUserName, m_editUserId == 1);
    // A deactivated user cannot log in: the super user stays active, or nobody could
    // administer the users any more.
    cboStatus->setEnabled(m_editUserId != 1);
    // The password boxes open only while Password Change is ticked; the toggled signal keeps them
    // in step afterwards.
    allowPasswordEntry(chkPasswordChange->isChecked());
    txtUserName->setFocus();
}

void UserSetup::allowPasswordEntry(bool allowed)
{
    FormHelper::makeReadOnly(txtPassword, !allowed);
    FormHelper::makeReadOnly(txtVerify, !allowed);
}

void UserSetup::loadUser(int userId)
{
    // A failed read leaves the boxes as they were; the photo is still tried.
    FormHelper::runGuarded([&] { showUser(UserRoutines::storedUser(ConnectionName::Main, userId)); });
    // A missing or damaged photo leaves the picture empty.
    const Jpeg::Result photo = Jpeg::load(UserRoutines::photoPath(userId));
    if (photo.ok())
        picPhoto->setPixmap(
            QPixmap::fromImage(photo.image).scaled(picPhoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void UserSetup::showUser(const RowValues &row)
{
    // An empty row, as for a user not found, leaves the boxes and m_stored unchanged.
    if (row.isEmpty())
        return;
    m_stored = row;
    m_editUserId = row.value(QStringLiteral("userid")).toInt();
    txtUserId->setText(QString::number(m_editUserId));
    txtLoginId->setText(row.value(QStringLiteral("loginid")).toString());
    txtUserName->setText(row.value(QStringLiteral("username")).toString());
    const int status = cboStatus->findText(row.value(QStringLiteral("status")).toString());
    // A status text with no matching entry keeps the current selection.
    if (status >= 0)
        cboStatus->setCurrentIndex(status);
    const auto yes = [&](const QString &column) { return row.value(column).toBool(); };
    chkDiscount->setChecked(yes(QStringLiteral("discount")));
    chkShowCost->setChecked(yes(QStringLiteral("c_price")));
    chkSupervisor->setChecked(yes(QStringLiteral("supervisor")));
    // Option i, counting from 0, reads xflag with i+1 in two digits: i=0 reads xflag01, i=12 reads
    // xflag13.
    for (int i = 0; i < chkOptions.size(); ++i)
        chkOptions[i]->setChecked(yes(QStringLiteral("xflag%1").arg(i + 1, 2, 10, QLatin1Char('0'))));
    // Amounts are shown through FormatAmount and read back through ParseAmount in entries.
    txtAmount1->setText(FormatAmount(row.value(QStringLiteral("xamount1")).toDouble()));
    txtAmount2->setText(FormatAmount(row.value(QStringLiteral("xamount2")).toDouble()));
}

void UserSetup::showStoredIfChanged()
{
    // Only a stored row that differs from m_stored is redrawn, so a save that failed for another
    // reason keeps what was typed.
    FormHelper::runGuarded([this] {
        const RowValues now = UserRoutines::storedUser(ConnectionName::Main, m_editUserId);
        if (now != m_stored)
            showUser(now);
    });
}

void UserSetup::uploadPhoto()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Open Picture"), QString(),
                                                      QStringLiteral("JPEG Pictures (*.jpg *.jpeg *.JPG *.JPEG)"));
    // A cancelled file dialog gives an empty name and leaves the photo as it was.
    if (!file.isEmpty())
        loadPhoto(file);
}

bool UserSetup::loadPhoto(const QString &file)
{
    const Jpeg::Result photo = Jpeg::load(file);
    // On an unreadable file both the picture shown and m_photoFile keep their earlier values.
    if (!photo.ok()) {
        Prompts::current().inform(photo.error);
        return false;
    }
    picPhoto->setPixmap(
        QPixmap::fromImage(photo.image).scaled(picPhoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Only the path is kept; save hands it to UserRoutines::save.
    m_photoFile = file;
    return true;
}

UserRecord UserSetup::entries() const
{
    UserRecord user;
    user.userId = m_editUserId;
    // Login id and name are trimmed, while the password is taken exactly as typed.
    user.loginId = txtLoginId->text().trimmed();
    user.userName = txtUserName->text().trimmed();
    user.password = txtPassword->text();
    // Insert always sets the password; Edit only while Password Change is ticked.
    user.setPassword = m_mode == SaveMode::Insert || chkPasswordChange->isChecked();
    user.discount = chkDiscount->isChecked();
    user.showCost = chkShowCost->isChecked();
    user.supervisor = chkSupervisor->isChecked();
    user.status = cboStatus->currentText();
    for (int i = 0; i < chkOptions.size(); ++i)
        user.options[i] = chkOptions[i]->isChecked();
    user.amount1 = ParseAmount(txtAmount1->text());
    user.amount2 = ParseAmount(txtAmount2->text());
    // The row as read goes with the record, so the save can tell whether the user changed
    // meanwhile.
    user.asRead = m_stored;
    return user;
}

bool UserSetup::passwordAccepted(const UserRecord &user)
{
    using UserRoutines::PasswordRule;
    // The password is checked against Verify under the session's password-check setting.
    const PasswordRule rule =
        UserRoutines::checkPassword(user.password, txtVerify->text(), Session::current().passCheck());
    // NotVerified also moves the focus to Verify, LettersAndOthers uses its own caption, and
    // TooShort falls through to the plain message after the switch.
    switch (rule) {
    case PasswordRule::Passed:
        return true;
    case PasswordRule::NotVerified:
        Prompts::current().inform(UserRoutines::message(rule));
        txtVerify->setFocus();
        return false;
    case PasswordRule::LettersAndOthers:
        Prompts::current().inform(UserRoutines::message(rule), QStringLiteral("Change Passowrd"));
        return false;
    case PasswordRule::TooShort:
        break;
    }
    Prompts::current().inform(UserRoutines::message(rule));
    return false;
}

void UserSetup::save()
{
    // An invalid amount stops the save first, reported by NumberBox.
    if (!NumberBox::check(txtAmount1) || !NumberBox::check(txtAmount2))
        return;
    const UserRecord user = entries();
    bool ready = false;
    // ready stays false when an entry problem is reported, a password is refused or the guard
    // catches a failure; each case returns with nothing written.
    if (!FormHelper::runGuarded([&] {
            const QString problem = UserRoutines::entryProblem(user, m_mode);
            if (!problem.isEmpty())
                Prompts::current().inform(problem);
            else
                ready = !user.setPassword || passwordAccepted(user);
        }) ||
        !ready)
        return;
    // Yes is the default button; any other answer returns with nothing written.
    if (Prompts::current().ask(QStringLiteral("All Information Correct"), QStringLiteral("Confirm"), Prompts::Yes) !=
        Prompts::Yes)
        return;
    int savedId = 0;
    if (!FormHelper::runGuarded([&] {
            // When the users connection for the session's alias does not open, savedId stays 0 and
            // the dialog stays open.
            if (OpenUsersConnection(Session::current().alias))
                savedId = UserRoutines::save(user, m_mode, m_photoFile);
        })) {
        // A failed Edit save may come from a change made elsewhere, so the boxes are checked
        // against the database.
        if (m_mode == SaveMode::Edit)
            showStoredIfChanged();
        return;
    }
    // A result of 0 means nothing was saved, so the dialog stays open.
    if (savedId == 0)
        return;
    // The saved id is published through editUserId before accept closes the dialog.
    m_editUserId = savedId;
    txtUserId->setText(QString::number(savedId));
    accept();
}
