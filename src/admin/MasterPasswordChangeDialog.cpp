/*
 * Changes either the master password or one of the named passwords in password_bank. The combo
 * lists "Master Password" first, then each row's Particular, and is refilled on every show. A
 * change compares the typed old password with the stored value for the chosen entry and checks
 * that new and confirmation agree, both ignoring letter case. It then stores the capitalised new
 * password in a transaction, and the dialog accepts only after that store succeeds.
 */
#include "admin/MasterPasswordChangeDialog.h"

#include "core/Passwords.h"
#include "frame/FormHelper.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// The combo text that sends reading and storing to the master-password functions. A password_bank
// row with this same Particular would also be handled as the master entry.
const QString MasterEntry = QStringLiteral("Master Password");

// Chooses the stored value to check against, according to the selected entry.
QString currentPassword(const QString &entry)
{
    return entry == MasterEntry ? StoredMasterPassword() : StoredNamedPassword(entry);
}

void storePassword(const QString &entry, const QString &fresh)
{
    if (entry == MasterEntry)
        StoreMasterPassword(fresh);
    else
        StoreNamedPassword(entry, fresh);
}

// The edit is created without a parent and gets one when the form layout is installed on the
// dialog.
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
    FormHelper::keepUpperCase(txtOldPassword);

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
    // There is no OK button; Enter in the confirmation field is what starts the change.
    FormHelper::onEnter(txtConfirmPassword, [this] { changePassword(); });
}

void MasterPasswordChangeDialog::showEvent(QShowEvent *event)
{
    // Refilling on every show picks up rows added to password_bank since the last show. clear
    // keeps entries from repeating, and a failed query shows its error.
    FormHelper::runGuarded([this] {
        Query q;
        q.add(QStringLiteral("select * from password_bank order by particular "));
        q.open();
        cboPassword->clear();
        cboPassword->addItem(MasterEntry);
        for (; !q.eof(); q.next())
            cboPassword->addItem(q.str(QStringLiteral("Particular")));
        // Index 0 is always the master entry.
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
        // Agreement is checked before the old password: "abc" and "ABC" agree, and the stored
        // result is "ABC".
        if (fresh != txtConfirmPassword->text().toUpper()) {
            Prompts::current().warn(QStringLiteral("Password Does not Match"));
            return;
        }
        // Both sides are capitalised, so an old password stored in any letter case still matches.
        if (txtOldPassword->text().toUpper() != current.toUpper()) {
            Prompts::current().warn(QStringLiteral("Check Old Password"));
            return;
        }
        // If the store fails, the dialog stays open with the typed values, so the user can try
        // again.
        if (FormHelper::runTransaction([&] { storePassword(entry, fresh); }))
            accept();
    });
}
