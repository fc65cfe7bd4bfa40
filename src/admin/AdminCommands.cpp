#include "admin/AdminCommands.h"

#include "admin/BackupDialog.h"
#include "admin/DayCloseDialog.h"
#include "admin/MasterPasswordChangeDialog.h"
#include "admin/MasterPasswordDialog.h"
#include "admin/MenuControlDialog.h"
#include "admin/UserList.h"
#include "core/Session.h"
#include "core/YearClose.h"
#include "frame/CompanySetupDialog.h"
#include "frame/FormHelper.h"
#include "frame/MainWindow.h"
#include "frame/MenuCommands.h"
#include "platform/Prompts.h"

namespace {

// The year close as the menu runs it: its refusals, the question and the transaction. db is
// the connection of the statements, prefix the current fiscal-year code. True when the year
// was closed: the session then holds the new prefix and the caller ends the program.
bool YearCloseRoutine(const QString &db, const QString &prefix)
{
    if (!IsYearCloseDay()) {
        Prompts::current().warn(QStringLiteral("Date is not the first day of the New Fiscal Year"));
        return false;
    }
    const QString next = NextFiscalPrefix(prefix);
    bool known = false;
    if (!FormHelper::runGuarded([&] { known = !next.isEmpty() && FiscalYearExists(db, next); }))
        return false;
    if (!known) {
        Prompts::current().inform(QStringLiteral("FiscalYr has no year with the prefix \"") + next +
                                  QStringLiteral("\": add it before closing the year."));
        return false;
    }
    if (!FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Year Closing")))
        return false;
    if (!FormHelper::runTransaction([&] { CloseFiscalYear(db, next); }))
        return false;
    Prompts::current().inform(QStringLiteral("Year Closing Complete"));
    Session::current().fiscalPrefix = next;
    return true;
}

} // namespace

void RegisterAdminCommands()
{
    MenuCommands::add(MenuItem::Users, MenuCommands::showForm<UserList>());
    MenuCommands::add(MenuItem::MasterPasswordChange, MenuCommands::showForm<MasterPasswordChangeDialog>());
    MenuCommands::add(MenuItem::MenuControl, MenuCommands::showForm<MenuControlDialog>());
    MenuCommands::add(MenuItem::DayClose, MenuCommands::showForm<DayCloseDialog>());
    MenuCommands::add(MenuItem::BackupDatabase, MenuCommands::showForm<BackupDialog>());
    // The company profile is the frame's; the master password that unlocks its firm names is ours.
    MenuCommands::add(MenuItem::CompanySetup, [](const CommandContext &context) {
        CompanySetupDialog form(context.owner, AskMasterPassword);
        form.exec();
    });
    MenuCommands::add(MenuItem::YearClose, [](const CommandContext &context) {
        if (!AskMasterPassword(context.owner))
            return;
        const QString prefix = Session::current().fiscalPrefix;
        // A closed year ends the program without the question; the next login opens the new year.
        if (YearCloseRoutine(QStringLiteral("dcorvane"), prefix))
            if (auto *window = qobject_cast<MainWindow *>(context.owner))
                window->closeWithoutAsking();
    });
}
