#include "admin/AdminCommands.h"

#include "admin/BackupDialog.h"
#include "admin/DayCloseDialog.h"
#include "admin/MasterPasswordChangeDialog.h"
#include "admin/MasterPasswordDialog.h"
#include "admin/MenuControlDialog.h"
#include "admin/UserList.h"
#include "admin/YearClose.h"
#include "core/Session.h"
#include "frame/CompanySetupDialog.h"
#include "frame/MainWindow.h"
#include "frame/MenuCommands.h"

void RegisterAdminCommands()
{
    MenuCommands::add(QStringLiteral("_46"), MenuCommands::showForm<UserList>());
    MenuCommands::add(QStringLiteral("_47"), MenuCommands::showForm<MasterPasswordChangeDialog>());
    MenuCommands::add(QStringLiteral("_48"), MenuCommands::showForm<MenuControlDialog>());
    MenuCommands::add(QStringLiteral("_37"), MenuCommands::showForm<DayCloseDialog>());
    MenuCommands::add(QStringLiteral("_44"), MenuCommands::showForm<BackupDialog>());
    // The company profile is the frame's; the master password that unlocks its firm names is ours.
    MenuCommands::add(QStringLiteral("_49"), [](const CommandContext &context) {
        CompanySetupDialog form(context.owner, AskMasterPassword);
        form.exec();
    });
    MenuCommands::add(QStringLiteral("_38"), [](const CommandContext &context) {
        if (!AskMasterPassword(context.owner))
            return;
        const Session &session = Session::current();
        const QString prefix = session.fiscalPrefix;
        // A closed year ends the program without the question; the next login opens the new year.
        if (YearCloseRoutine(QStringLiteral("dcorvane"), prefix, session.serverType, 0))
            if (auto *window = qobject_cast<MainWindow *>(context.owner))
                window->closeWithoutAsking();
    });
}
