/*
 * Changes either the master password, kept in Config item MASTER, or one named password of
 * password_bank. On show, the combo is refilled with the master entry first and then each
 * particular of password_bank. Enter in the confirmation field reads the chosen entry's current
 * password and checks new against confirmation, then old against current, ignoring case. It then
 * stores the scrambled new password, in capitals, inside a transaction and closes only when that
 * commits. Escape runs the Exit action, which rejects.
 */
#include "admin/MasterPwSetup.h"

#include "admin/MasterPw.h"
#include "frame/FormHelper.h"
#include "frame/MyFunction.h"
#include "frame/login.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// The combo caption that routes to the Config MASTER value; a password_bank particular with this
// exact text would be routed there too.
const QString MasterEntry = QStringLiteral("Master Password");

QString currentPassword(const QString &entry)
{
    if (entry == MasterEntry)
        return StoredMasterPassword();
    // The entry is quoted with SqlQuote into the where clause; the value is put in capitals before
    // it is unscrambled, as for the master.
    const QVariant stored = LookupValue(QStringLiteral("dCorvane"), QStringLiteral("password_bank"),
                                        QStringLiteral("password"), QStringLiteral("particular=") + SqlQuote(entry));
    return UnscramblePassword(stored.toString().toUpper());
}

// Stores the scrambled password; a database without a MASTER row gets one.
void storePassword(const QString &entry, const QString &scrambled)
{
    Query q;
    // A named password is only updated; a particular with no row is not inserted.
    if (entry != MasterEntry) {
        q.add(QStringLiteral("Update password_bank set password=:cValue where particular=") + SqlQuote(entry));
        q.bind(QStringLiteral("cValue"), scrambled);
        q.exec();
        return;
    }
    // The Value column is bracketed on every server type except ORACLE.
    q.add(Loginfrm->ServerType == QLatin1String("ORACLE")
              ? QStringLiteral("Update Config set Value=:cValue where item='MASTER'")
              : QStringLiteral("Update Config set [Value]=:cValue where item='MASTER'"));
    q.bind(QStringLiteral("cValue"), scrambled);
    // A positive result from the update means a MASTER row existed; otherwise one is inserted.
    if (q.exec() > 0)
        return;
    Query insert;
    insert.add(QStringLiteral("Insert into Config (sn, item, value, description, edited)"));
    // The new sn is one past the highest in Config, e.g. max 41 gives 42, and 1 on an empty table.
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

TMasterPwSetup_frm::TMasterPwSetup_frm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MasterPwSetup_frm"));
    setWindowTitle(QStringLiteral("Change Master Password"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

    auto *menu = new QMenuBar(this);
    auto *exit = menu->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    // Escape is bound here, so it closes the dialog as a reject.
    exit->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(exit, &QAction::triggered, this, &QDialog::reject);

    Edit1 = passwordEdit(QStringLiteral("Edit1"));
    Edit2 = passwordEdit(QStringLiteral("Edit2"));
    Edit3 = passwordEdit(QStringLiteral("Edit3"));
    cboPassword = new QComboBox;
    cboPassword->setObjectName(QStringLiteral("cboPassword"));
    // The old-password field shows capitals as typed; restoring the cursor keeps an edit in
    // mid-text from jumping to the end.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int cursor = Edit1->cursorPosition();
        Edit1->setText(text.toUpper());
        Edit1->setCursorPosition(cursor);
    });

    auto *fields = new QFormLayout;
    fields->setContentsMargins(16, 14, 16, 16);
    fields->setVerticalSpacing(10);
    fields->addRow(QStringLiteral("Old Password"), Edit1);
    fields->addRow(QStringLiteral("New Password"), Edit2);
    fields->addRow(QStringLiteral("Confirm Password"), Edit3);
    fields->addRow(QStringLiteral("Password Type"), cboPassword);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(fields);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FormHelper::install(this);
    FormHelper::onEnter(Edit3, [this] { Edit3KeyPress(); });
}

void TMasterPwSetup_frm::showEvent(QShowEvent *event)
{
    FormHelper::runGuarded([this] {
        Query q;
        q.add(QStringLiteral("select * from password_bank order by particular "));
        q.open();
        cboPassword->clear();
        // The master entry is always first and selected, so the dialog opens on the master
        // password.
        cboPassword->addItem(MasterEntry);
        for (; !q.eof(); q.next())
            cboPassword->addItem(q.str(QStringLiteral("Particular")));
        cboPassword->setCurrentIndex(0);
    });
    QDialog::showEvent(event);
}

void TMasterPwSetup_frm::Edit3KeyPress()
{
    FormHelper::runGuarded([this] {
        const QString entry = cboPassword->currentText();
        // Read before any check, so a failing lookup ends the whole handler inside runGuarded.
        const QString current = currentPassword(entry);
        // New and confirmation are compared in capitals ("abc" agrees with "ABC"), and the
        // capitals are what gets scrambled and stored.
        const QString fresh = Edit2->text().toUpper();
        if (fresh != Edit3->text().toUpper()) {
            Prompts::current().warn(QStringLiteral("Password Does not Match"));
            return;
        }
        if (Edit1->text().toUpper() != current.toUpper()) {
            Prompts::current().warn(QStringLiteral("Check Old Password"));
            return;
        }
        // On a failed transaction the dialog stays open with the fields as typed.
        if (FormHelper::runTransaction([&] { storePassword(entry, ScramblePassword(fresh)); }))
            accept();
    });
}
