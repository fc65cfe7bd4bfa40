#include "admin/AdminCommands.h"

#include "admin/MasterPasswordChangeDialog.h"
#include "frame/MenuCommands.h"

void RegisterAdminCommands()
{
    MenuCommands::add(QStringLiteral("_47"), MenuCommands::showForm<MasterPasswordChangeDialog>());
}
