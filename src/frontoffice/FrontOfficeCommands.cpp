#include "frontoffice/FrontOfficeCommands.h"

#include "frame/DateRangeReportForm.h"
#include "frame/MenuCommands.h"
#include "frontoffice/CheckInForm.h"
#include "frontoffice/CheckInRegister.h"
#include "frontoffice/CheckOutForm.h"
#include "frontoffice/CheckOutRegister.h"
#include "frontoffice/CodeNameMasters.h"
#include "frontoffice/ExpectedCheckOutList.h"
#include "frontoffice/GuestList.h"
#include "frontoffice/InhouseList.h"
#include "frontoffice/ItemGroupList.h"
#include "frontoffice/ItemList.h"
#include "frontoffice/RoomChangeForm.h"
#include "frontoffice/RoomList.h"
#include "frontoffice/RoomRackList.h"
#include "frontoffice/RoomStatusList.h"

namespace {

// The list form of a master of a code and a name.
MenuCommands::Command showList(const CodeNameList::Description &description)
{
    return [&description](const CommandContext &context) {
        CodeNameList form(description, context.owner);
        form.exec();
    };
}

} // namespace

void RegisterFrontOfficeCommands()
{
    MenuCommands::add(MenuItem::RoomStatus, [](const CommandContext &context) {
        RoomStatusList form(context.owner, QStringLiteral("Room Maintained"));
        form.exec();
    });
    MenuCommands::add(MenuItem::AvailableRooms, MenuCommands::showForm<MasterSeek>(roomRackList(
                                                    QStringLiteral("Available Room "), QStringLiteral("VC"))));
    MenuCommands::add(MenuItem::VacantDirtyRooms, MenuCommands::showForm<MasterSeek>(roomRackList(
                                                      QStringLiteral("Room Rack List (VD)"), QStringLiteral("VD"))));
    MenuCommands::add(MenuItem::RoomGroups, showList(RoomGroups::list()));
    MenuCommands::add(MenuItem::Rooms, MenuCommands::showForm<RoomList>());
    MenuCommands::add(MenuItem::CheckIn, MenuCommands::showForm<CheckInForm>());
    MenuCommands::add(MenuItem::CheckOut, MenuCommands::showForm<CheckOutForm>());
    MenuCommands::add(MenuItem::RoomChange, MenuCommands::showForm<RoomChangeForm>());
    MenuCommands::add(MenuItem::CheckInRegister, showReportForm<CheckInRegister>());
    MenuCommands::add(MenuItem::CheckOutRegister, showReportForm<CheckOutRegister>());
    MenuCommands::add(MenuItem::ExpectedCheckOutList, showReportForm<ExpectedCheckOutList>());
    MenuCommands::add(MenuItem::RackList, MenuCommands::showForm<InhouseList>(QStringLiteral("Rack List"), QString()));
    MenuCommands::add(MenuItem::InhouseList,
                      MenuCommands::showForm<InhouseList>(QStringLiteral("Inhouse List"), QStringLiteral("OC")));
    MenuCommands::add(MenuItem::Sources, showList(Sources::list()));
    MenuCommands::add(MenuItem::Nationalities, showList(Nationalities::list()));
    MenuCommands::add(MenuItem::Items, MenuCommands::showForm<ItemList>());
    MenuCommands::add(MenuItem::Guests, MenuCommands::showForm<GuestList>());
    MenuCommands::add(MenuItem::ItemGroups, MenuCommands::showForm<ItemGroupList>());
}
