/*
 * Asks for the master password in a modal dialog and reports the answer through the flag
 * MasterPwOk. AskMasterPassword builds the dialog and publishes it in MasterPw_frm while exec
 * runs, then reads the flag. showEvent resets the flag to 0. Enter in the single field compares
 * the text with the unscrambled MASTER value, ignoring letter case, and closes the dialog. Escape
 * is swallowed.
 */
#include "admin/MasterPw.h"

#include "frame/FormHelper.h"
#include "frame/login.h"
#include "platform/Prompts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

TMasterPw_frm *MasterPw_frm = nullptr;

QString StoredMasterPassword()
{
    // The stored text is put in capitals before it is unscrambled.
    return UnscramblePassword(GetConfigValue(QStringLiteral("MASTER")).toUpper());
}

TMasterPw_frm::TMasterPw_frm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MasterPw_frm"));
    setWindowTitle(QStringLiteral("Enter Password"));
    // Enter is the only way out: no title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    Edit1->setMinimumWidth(220);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->addWidget(Edit1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FormHelper::install(this);
    FormHelper::onEnter(Edit1, [this] { Edit1KeyPress(); });
}

void TMasterPw_frm::showEvent(QShowEvent *event)
{
    // Resetting on every show means only a matching Enter in this showing can leave 1 behind, even
    // if an earlier prompt set it.
    MasterPwOk = 0;
    QDialog::showEvent(event);
}

void TMasterPw_frm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return; // the prompt is answered with Enter only
    QDialog::keyPressEvent(event);
}

void TMasterPw_frm::Edit1KeyPress()
{
    // A stored value that cannot be read shows its error and leaves the prompt open.
    FormHelper::runGuarded([this] {
        const QString stored = StoredMasterPassword();
        // Both sides are compared in capitals, so "secret" typed matches a stored "SECRET".
        if (Edit1->text().toUpper() == stored.toUpper()) {
            MasterPwOk = 1;
        } else {
            MasterPwOk = 0;
            Prompts::current().warn(QStringLiteral("Invalid Password, Please Try Again"));
        }
        // This also runs after a mismatch, so the prompt closes after the warning and the answer
        // lives only in MasterPwOk.
        accept();
    });
}

bool AskMasterPassword(QWidget *owner)
{
    auto form = std::make_unique<TMasterPw_frm>(owner);
    // MasterPw_frm points at the dialog only while exec runs and is cleared before the unique_ptr
    // destroys it on return.
    MasterPw_frm = form.get();
    form->exec();
    MasterPw_frm = nullptr;
    return MasterPwOk == 1;
}
