#include "frontoffice/FrontOfficeCommands.h"

#include "frame/DateRangeReportForm.h"
#include "frame/MenuCommands.h"
#include "frontoffice/CheckInForm.h"
#include "frontoffice/CheckInRegister.h"
#include "frontoffice/CheckOutForm.h"
#include "frontoffice/CheckOutRegister.h"
#include "frontoffice/ExpectedCheckOutList.h"
#include "frontoffice/GuestList.h"
#include "frontoffice/InhouseList.h"
#include "frontoffice/ItemGroupList.h"
#include "frontoffice/ItemList.h"
#include "frontoffice/NationalityList.h"
#include "frontoffice/RoomChangeForm.h"
#include "frontoffice/RoomGroupList.h"
#include "frontoffice/RoomList.h"
#include "frontoffice/RoomRackList.h"
#include "frontoffice/RoomStatusList.h"
#include "frontoffice/SourceList.h"

namespace {

// A list of rooms in one status (all rooms with an empty status) under its menu caption.
template <class List> MenuCommands::Command showRoomList(const QString &caption, const QString &status)
{
    return [=](const CommandContext &context) {
        List form(caption, status, context.owner);
        form.exec();
    };
}

} // namespace

void RegisterFrontOfficeCommands()
{
    MenuCommands::add(QStringLiteral("_12"), [](const CommandContext &context) {
        RoomStatusList form(context.owner, QStringLiteral("Room Maintained"));
        form.exec();
    });
    MenuCommands::add(QStringLiteral("_13"),
                      showRoomList<RoomRackList>(QStringLiteral("Available Room "), QStringLiteral("VC")));
    MenuCommands::add(QStringLiteral("_18"),
                      showRoomList<RoomRackList>(QStringLiteral("Room Rack List (VD)"), QStringLiteral("VD")));
    MenuCommands::add(QStringLiteral("_30"), MenuCommands::showForm<RoomGroupList>());
    MenuCommands::add(QStringLiteral("_31"), MenuCommands::showForm<RoomList>());
    MenuCommands::add(QStringLiteral("_3"), MenuCommands::showForm<CheckInForm>());
    MenuCommands::add(QStringLiteral("_4"), MenuCommands::showForm<CheckOutForm>());
    MenuCommands::add(QStringLiteral("_11"), MenuCommands::showForm<RoomChangeForm>());
    MenuCommands::add(QStringLiteral("_15"), showReportForm<CheckInRegister>());
    MenuCommands::add(QStringLiteral("_16"), showReportForm<CheckOutRegister>());
    MenuCommands::add(QStringLiteral("expectedCheckOutList"), showReportForm<ExpectedCheckOutList>());
    MenuCommands::add(QStringLiteral("_17"), showRoomList<InhouseList>(QStringLiteral("Rack List"), QString()));
    MenuCommands::add(QStringLiteral("_19"),
                      showRoomList<InhouseList>(QStringLiteral("Inhouse List"), QStringLiteral("OC")));
    MenuCommands::add(QStringLiteral("_32"), MenuCommands::showForm<SourceList>());
    MenuCommands::add(QStringLiteral("_33"), MenuCommands::showForm<NationalityList>());
    MenuCommands::add(QStringLiteral("_34"), MenuCommands::showForm<ItemList>());
    MenuCommands::add(QStringLiteral("_35"), MenuCommands::showForm<GuestList>());
    MenuCommands::add(QStringLiteral("itemGroupMaster"), MenuCommands::showForm<ItemGroupList>());
}
