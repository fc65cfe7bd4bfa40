#include "frontoffice/FrontOfficeCommands.h"

#include "frame/MenuCommands.h"
#include "frontoffice/ItemGroupList.h"
#include "frontoffice/ItemList.h"
#include "frontoffice/NationalityList.h"
#include "frontoffice/SourceList.h"

void RegisterFrontOfficeCommands()
{
    MenuCommands::add(QStringLiteral("_32"), MenuCommands::showForm<SourceList>());
    MenuCommands::add(QStringLiteral("_33"), MenuCommands::showForm<NationalityList>());
    MenuCommands::add(QStringLiteral("_34"), MenuCommands::showForm<ItemList>());
    MenuCommands::add(QStringLiteral("itemGroupMaster"), MenuCommands::showForm<ItemGroupList>());
}
