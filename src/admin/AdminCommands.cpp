#include "admin/AdminCommands.h"

#include "admin/MasterPasswordChangeDialog.h"
#include "admin/MenuControlDialog.h"
#include "admin/UserList.h"
#include "frame/MenuCommands.h"

void RegisterAdminCommands()
{
    MenuCommands::add(QStringLiteral("_46"), MenuCommands::showForm<UserList>());
    MenuCommands::add(QStringLiteral("_47"), MenuCommands::showForm<MasterPasswordChangeDialog>());
    MenuCommands::add(QStringLiteral("_48"), MenuCommands::showForm<MenuControlDialog>());
}
