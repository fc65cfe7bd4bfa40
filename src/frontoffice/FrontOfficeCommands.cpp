#include "frontoffice/FrontOfficeCommands.h"

#include "frame/DateRangeReportForm.h"
#include "frame/MenuCommands.h"
#include "frontoffice/CheckInForm.h"
#include "frontoffice/CheckInRegister.h"
#include "frontoffice/CheckOutForm.h"
#include "frontoffice/CheckOutRegister.h"
#include "frontoffice/ExpectedCheckOutList.h"
#include "frontoffice/InhouseList.h"
#include "frontoffice/ItemGroupList.h"
#include "frontoffice/ItemList.h"
#include "frontoffice/NationalityList.h"
#include "frontoffice/RoomChangeForm.h"
#include "frontoffice/SourceList.h"

namespace {

MenuCommands::Command showInhouseList(const QString &caption, const QString &status)
{
    return [=](const CommandContext &context) {
        InhouseList form(caption, status, context.owner);
        form.exec();
    };
}

} // namespace

void RegisterFrontOfficeCommands()
{
    MenuCommands::add(QStringLiteral("_3"), MenuCommands::showForm<CheckInForm>());
    MenuCommands::add(QStringLiteral("_4"), MenuCommands::showForm<CheckOutForm>());
    MenuCommands::add(QStringLiteral("_11"), MenuCommands::showForm<RoomChangeForm>());
    MenuCommands::add(QStringLiteral("_15"), showReportForm<CheckInRegister>());
    MenuCommands::add(QStringLiteral("_16"), showReportForm<CheckOutRegister>());
    MenuCommands::add(QStringLiteral("expectedCheckOutList"), showReportForm<ExpectedCheckOutList>());
    MenuCommands::add(QStringLiteral("_17"), showInhouseList(QStringLiteral("Rack List"), QString()));
    MenuCommands::add(QStringLiteral("_19"), showInhouseList(QStringLiteral("Inhouse List"), QStringLiteral("OC")));
    MenuCommands::add(QStringLiteral("_32"), MenuCommands::showForm<SourceList>());
    MenuCommands::add(QStringLiteral("_33"), MenuCommands::showForm<NationalityList>());
    MenuCommands::add(QStringLiteral("_34"), MenuCommands::showForm<ItemList>());
    MenuCommands::add(QStringLiteral("itemGroupMaster"), MenuCommands::showForm<ItemGroupList>());
}
