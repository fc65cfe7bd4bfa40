/*
 * Binds each front-office menu command name to a function that opens its form. Code-and-name
 * masters go through CodeNameList and their descriptions, registers through showReportForm, and
 * the rest through MenuCommands::showForm with any constructor arguments given here.
 */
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
    // The description is captured by reference, so it must outlive the command. A new modal form,
    // parented to the context's owner, is built on each run and destroyed when exec returns.
    return [&description](const CommandContext &context) {
        CodeNameList form(description, context.owner);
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
    // The same rack lookup serves both commands, told apart only by the caption and the status
    // code passed with it.
    MenuCommands::add(QStringLiteral("_13"), MenuCommands::showForm<MasterSeek>(roomRackList(
                                                 QStringLiteral("Available Room "), QStringLiteral("VC"))));
    MenuCommands::add(QStringLiteral("_18"), MenuCommands::showForm<MasterSeek>(roomRackList(
                                                 QStringLiteral("Room Rack List (VD)"), QStringLiteral("VD"))));
    MenuCommands::add(QStringLiteral("_30"), showList(RoomGroups::list()));
    MenuCommands::add(QStringLiteral("_31"), MenuCommands::showForm<RoomList>());
    MenuCommands::add(QStringLiteral("_3"), MenuCommands::showForm<CheckInForm>());
    MenuCommands::add(QStringLiteral("_4"), MenuCommands::showForm<CheckOutForm>());
    MenuCommands::add(QStringLiteral("_11"), MenuCommands::showForm<RoomChangeForm>());
    MenuCommands::add(QStringLiteral("_15"), showReportForm<CheckInRegister>());
    MenuCommands::add(QStringLiteral("_16"), showReportForm<CheckOutRegister>());
    MenuCommands::add(QStringLiteral("expectedCheckOutList"), showReportForm<ExpectedCheckOutList>());
    // An empty status lists every room; the command after it opens the same form limited to status
    // OC.
    MenuCommands::add(QStringLiteral("_17"),
                      MenuCommands::showForm<InhouseList>(QStringLiteral("Rack List"), QString()));
    MenuCommands::add(QStringLiteral("_19"),
                      MenuCommands::showForm<InhouseList>(QStringLiteral("Inhouse List"), QStringLiteral("OC")));
    MenuCommands::add(QStringLiteral("_32"), showList(Sources::list()));
    MenuCommands::add(QStringLiteral("_33"), showList(Nationalities::list()));
    MenuCommands::add(QStringLiteral("_34"), MenuCommands::showForm<ItemList>());
    MenuCommands::add(QStringLiteral("_35"), MenuCommands::showForm<GuestList>());
    MenuCommands::add(QStringLiteral("itemGroupMaster"), MenuCommands::showForm<ItemGroupList>());
}
