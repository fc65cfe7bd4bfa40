/*
 * A modal prompt whose Enter key compares the typed text with the stored master password, ignoring
 * letter case. AskMasterPassword runs it and reports whether the text matched, and the menu
 * commands use that result to guard the company setup and the year close.
 */
#include "admin/MasterPasswordDialog.h"

#include "core/Passwords.h"
#include "frame/FormHelper.h"
#include "platform/Prompts.h"

#include <QLineEdit>
#include <QVBoxLayout>

MasterPasswordDialog::MasterPasswordDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MasterPasswordDialog"));
    setWindowTitle(QStringLiteral("Enter Password"));
    // Enter is the only way out: no title-bar buttons.
    FormHelper::removeCloseBox(this, true);

    txtPassword = new QLineEdit;
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMinimumWidth(220);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->addWidget(txtPassword);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FormHelper::install(this);
    FormHelper::onEnter(txtPassword, [this] { checkPassword(); });
}

void MasterPasswordDialog::showEvent(QShowEvent *event)
{
    // The result is reset on each show, so a dialog that is shown again does not carry an earlier
    // match.
    m_accepted = false;
    QDialog::showEvent(event);
}

void MasterPasswordDialog::checkPassword()
{
    // A stored value that cannot be read shows its error and leaves the prompt open.
    FormHelper::runGuarded([this] {
        const QString stored = StoredMasterPassword();
        m_accepted = txtPassword->text().toUpper() == stored.toUpper();
        if (!m_accepted)
            Prompts::current().warn(QStringLiteral("Invalid Password, Please Try Again"));
        // The prompt closes after the warning as well, so a wrong password ends it with
        // passwordAccepted false rather than asking again.
        accept();
    });
}

bool AskMasterPassword(QWidget *owner)
{
    MasterPasswordDialog prompt(owner);
    prompt.exec();
    // The result is read only after exec has returned.
    return prompt.passwordAccepted();
}
