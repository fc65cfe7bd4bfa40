#include "frontoffice/FrontOfficeCommands.h"

#include "frame/MenuCommands.h"
#include "frontoffice/CheckInForm.h"
#include "frontoffice/CheckOutForm.h"
#include "frontoffice/ItemGroupList.h"
#include "frontoffice/ItemList.h"
#include "frontoffice/NationalityList.h"
#include "frontoffice/RoomChangeForm.h"
#include "frontoffice/SourceList.h"

void RegisterFrontOfficeCommands()
{
    MenuCommands::add(QStringLiteral("_3"), MenuCommands::showForm<CheckInForm>());
    MenuCommands::add(QStringLiteral("_4"), MenuCommands::showForm<CheckOutForm>());
    MenuCommands::add(QStringLiteral("_11"), MenuCommands::showForm<RoomChangeForm>());
    MenuCommands::add(QStringLiteral("_32"), MenuCommands::showForm<SourceList>());
    MenuCommands::add(QStringLiteral("_33"), MenuCommands::showForm<NationalityList>());
    MenuCommands::add(QStringLiteral("_34"), MenuCommands::showForm<ItemList>());
    MenuCommands::add(QStringLiteral("itemGroupMaster"), MenuCommands::showForm<ItemGroupList>());
}
