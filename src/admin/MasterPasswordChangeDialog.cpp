#include "admin/MasterPasswordChangeDialog.h"

#include "admin/MasterPasswordDialog.h"
#include "core/Passwords.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

const QString MasterEntry = QStringLiteral("Master Password");

QString currentPassword(const QString &entry)
{
    if (entry == MasterEntry)
        return StoredMasterPassword();
    const QVariant stored = LookupValue(ConnectionName::Main, QStringLiteral("password_bank"),
                                        QStringLiteral("password"), QStringLiteral("particular=") + SqlQuote(entry));
    return UnscramblePassword(stored.toString().toUpper());
}

// Stores the scrambled password; a database without a MASTER row gets one.
void storePassword(const QString &entry, const QString &scrambled)
{
    Query q;
    if (entry != MasterEntry) {
        q.add(QStringLiteral("Update password_bank set password=:cValue where particular=") + SqlQuote(entry));
        q.bind(QStringLiteral("cValue"), scrambled);
        q.exec();
        return;
    }
    q.add(Session::current().serverType == QLatin1String("ORACLE")
              ? QStringLiteral("Update Config set Value=:cValue where item='MASTER'")
              : QStringLiteral("Update Config set [Value]=:cValue where item='MASTER'"));
    q.bind(QStringLiteral("cValue"), scrambled);
    if (q.exec() > 0)
        return;
    Query insert;
    insert.add(QStringLiteral("Insert into Config (sn, item, value, description, edited)"));
    insert.add(
        QStringLiteral("select coalesce(max(sn),0)+1, 'MASTER', :cValue, 'Master password, scrambled', 0 from Config"));
    insert.bind(QStringLiteral("cValue"), scrambled);
    insert.exec();
}

QLineEdit *passwordEdit(const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMinimumWidth(200);
    return edit;
}

} // namespace

MasterPasswordChangeDialog::MasterPasswordChangeDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MasterPasswordChangeDialog"));
    setWindowTitle(QStringLiteral("Change Master Password"));
    FormHelper::removeCloseBox(this, false);

    auto *menu = new QMenuBar(this);
    FormHelper::addExitItem(menu, this, QStringLiteral("E&xit"));

    txtOldPassword = passwordEdit(QStringLiteral("txtOldPassword"));
    txtNewPassword = passwordEdit(QStringLiteral("txtNewPassword"));
    txtConfirmPassword = passwordEdit(QStringLiteral("txtConfirmPassword"));
    cboPassword = new QComboBox;
    cboPassword->setObjectName(QStringLiteral("cboPassword"));
    connect(txtOldPassword, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int cursor = txtOldPassword->cursorPosition();
        txtOldPassword->setText(text.toUpper());
        txtOldPassword->setCursorPosition(cursor);
    });

    auto *fields = new QFormLayout;
    fields->setContentsMargins(16, 14, 16, 16);
    fields->setVerticalSpacing(10);
    fields->addRow(QStringLiteral("Old Password"), txtOldPassword);
    fields->addRow(QStringLiteral("New Password"), txtNewPassword);
    fields->addRow(QStringLiteral("Confirm Password"), txtConfirmPassword);
    fields->addRow(QStringLiteral("Password Type"), cboPassword);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(fields);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FormHelper::install(this);
    FormHelper::onEnter(txtConfirmPassword, [this] { changePassword(); });
}

void MasterPasswordChangeDialog::showEvent(QShowEvent *event)
{
    FormHelper::runGuarded([this] {
        Query q;
        q.add(QStringLiteral("select * from password_bank order by particular "));
        q.open();
        cboPassword->clear();
        cboPassword->addItem(MasterEntry);
        for (; !q.eof(); q.next())
            cboPassword->addItem(q.str(QStringLiteral("Particular")));
        cboPassword->setCurrentIndex(0);
    });
    QDialog::showEvent(event);
}

void MasterPasswordChangeDialog::changePassword()
{
    FormHelper::runGuarded([this] {
        const QString entry = cboPassword->currentText();
        const QString current = currentPassword(entry);
        const QString fresh = txtNewPassword->text().toUpper();
        if (fresh != txtConfirmPassword->text().toUpper()) {
            Prompts::current().warn(QStringLiteral("Password Does not Match"));
            return;
        }
        if (txtOldPassword->text().toUpper() != current.toUpper()) {
            Prompts::current().warn(QStringLiteral("Check Old Password"));
            return;
        }
        if (FormHelper::runTransaction([&] { storePassword(entry, ScramblePassword(fresh)); }))
            accept();
    });
}
