/*
 * Describes the main menu as data and decides which of its items a user sees. MainMenuItems builds
 * the ordered list once. hiddenByRights and hiddenByVersion turn a user's usermenu ids and the
 * config version into items to hide. MenuRights caches those ids per connection instance and user,
 * and ReadFirmMenu reads table firms for the firm submenu. None of this code touches widgets: a
 * caller applies the lists to its actions by name.
 */
#include "core/MainMenu.h"

#include "platform/Database.h"

#include <QHash>
#include <algorithm>

QString FirmItemName(int firm)
{
    // Firm 7 gives "firm7"; the same text serves as both the name and the caption of its entry.
    return QStringLiteral("firm") + QString::number(firm);
}

const QList<MainMenuItem> &MainMenuItems()
{
    // A function-local static: the list is built on the first call and every later call returns
    // the same object, so references into it stay valid.
    static const QList<MainMenuItem> items = [] {
        using M = MenuItem;
        QList<MainMenuItem> all;
        // An item is named after its menu id; the two without an id get a name of their own.
        auto add = [&all](M item, int menuId, const char *caption, std::optional<M> parent = std::nullopt,
                          const char *shortcut = "", bool separatorBefore = false, const char *name = "") {
            // A menu id of 14 names the action "_14"; an id of 0 takes the name argument instead.
            all.append({item, menuId, menuId ? QLatin1Char('_') + QString::number(menuId) : QString::fromLatin1(name),
                        QString::fromLatin1(caption), parent, QString::fromLatin1(shortcut), separatorBefore});
        };
        add(M::Firms, 1, "&Firm");
        // Twenty-six firm entries follow the Firms item, all with menu id 0 so that no right
        // governs them, each carrying its own firm number.
        for (int firm = 1; firm <= 26; ++firm)
            all.append({M::Firm, 0, FirmItemName(firm), FirmItemName(firm), M::Firms, QString(), false, firm});
        add(M::Reception, 2, "Reception");
        add(M::CheckIn, 3, "Guest Check-In", M::Reception);
        add(M::CheckOut, 4, "Guest Check-Out", M::Reception);
        add(M::PointOfSales, 5, "Point of Sales");
        add(M::CheckEntry, 6, "Check Entry", M::PointOfSales);
        add(M::EditPrintedCheck, 7, "Edit Printed Check", M::PointOfSales);
        add(M::AllowanceCheck, 8, "Allowance Check", M::PointOfSales);
        add(M::DisplayCheck, 9, "Display Check", M::PointOfSales);
        add(M::HouseKeeping, 10, "House keeping");
        add(M::RoomChange, 11, "Room Change", M::HouseKeeping);
        add(M::RoomStatus, 12, "Room Maintaince", M::HouseKeeping);
        add(M::AvailableRooms, 13, "Room Stock", M::HouseKeeping);
        add(M::ReceptionReports, 14, "Reception Report");
        add(M::CheckInRegister, 15, "Checkin List", M::ReceptionReports);
        add(M::CheckOutRegister, 16, "Checked Out List", M::ReceptionReports);
        // Id 0 means hiddenByRights skips this item, so no rights row can hide it.
        add(M::ExpectedCheckOutList, 0, "Expected Check Out List", M::ReceptionReports, "", false,
            "expectedCheckOutList");
        add(M::RackList, 17, "Room Rack List", M::ReceptionReports);
        add(M::VacantDirtyRooms, 18, "Room VD List", M::ReceptionReports);
        add(M::InhouseList, 19, "Inhouse List", M::ReceptionReports, "", true);
        add(M::GuestTrail, 20, "Guest Trial", M::ReceptionReports);
        add(M::PosReports, 21, "POS-Report");
        add(M::SalesBook, 22, "Sales Book", M::PosReports);
        add(M::IncomeSummary, 23, "Income Summary", M::PosReports);
        add(M::InvoiceDetail, 24, "Invoice Detail", M::PosReports);
        add(M::SourceSummary, 25, "Source Summary", M::PosReports);
        add(M::SourceDetail, 26, "Source Detail", M::PosReports);
        add(M::CashRegister, 27, "Cash Register", M::PosReports, "", true);
        add(M::SourceTransferSummary, 28, "Transfer to Source Summary", M::PosReports);
        add(M::Catalogue, 29, "Catalogue");
        add(M::RoomGroups, 30, "Room Group Master Setup", M::Catalogue);
        add(M::Rooms, 31, "Room Master Setup", M::Catalogue);
        add(M::Sources, 32, "Source Master Setup", M::Catalogue);
        add(M::Nationalities, 33, "Nationality Master", M::Catalogue);
        add(M::ItemGroups, 0, "Item Group Master", M::Catalogue, "", false, "itemGroupMaster");
        add(M::Items, 34, "Item Master", M::Catalogue);
        add(M::Guests, 35, "Guest Master", M::Catalogue);
        add(M::Utilities, 36, "Maintaince && Utility");
        add(M::DayClose, 37, "Day Close", M::Utilities);
        add(M::YearClose, 38, "Year Closing", M::Utilities, "Ctrl+F10");
        add(M::FiscalYearClose, 39, "Fiscal Year Close", M::Utilities);
        add(M::FiscalYearReopen, 40, "Fiscal Year Re-Open", M::Utilities);
        add(M::Calculator, 41, "Calculator", M::Utilities, "F8", true);
        add(M::ChangeEffectiveDate, 42, "Change Effective Date", M::Utilities, "Alt+Z");
        add(M::DateConverter, 43, "Date Convertor", M::Utilities, "F12");
        add(M::BackupDatabase, 44, "Backup Database", M::Utilities, "", true);
        add(M::Setup, 45, "&Setup");
        add(M::Users, 46, "&User Setup", M::Setup);
        add(M::MasterPasswordChange, 47, "Master Password Change", M::Setup);
        add(M::MenuControl, 48, "Menu Control", M::Setup);
        add(M::CompanySetup, 49, "Company Setup", M::Setup, "", true);
        add(M::Exit, 50, "E&xit", std::nullopt, "Esc");
        return all;
    }();
    return items;
}

const MainMenuItem &MainMenuEntry(MenuItem item)
{
    const QList<MainMenuItem> &items = MainMenuItems();
    // Each MenuItem value is added to the list once, except Firm, which is added 26 times; find_if
    // returns the first match, so Firm gives the entry for firm 1.
    return *std::find_if(items.cbegin(), items.cend(), [item](const MainMenuItem &i) { return i.item == item; });
}

namespace MainMenuRights {

QList<MenuItem> hiddenByRights(int userId, const QSet<int> &rights)
{
    QList<MenuItem> hidden;
    // User 1 is never limited by rights rows.
    if (userId == 1)
        return hidden;
    // Calculator (41), Date Convertor (43), Backup Database (44) and E&xit (50) are open to all.
    for (const MainMenuItem &entry : MainMenuItems()) {
        const int id = entry.menuId;
        // Skips id 0 (the firm entries and the two named items), 50 (Exit) and 41, 43 and 44. With
        // rights {2, 3} the loop keeps Reception and Guest Check-In and hides Guest Check-Out (4)
        // and every other governed item.
        if (id == 0 || id > 49 || id == 41 || id == 43 || id == 44)
            continue;
        if (!rights.contains(id))
            hidden << entry.item;
    }
    return hidden;
}

QList<MenuItem> hiddenByVersion(const QString &version)
{
    // The comparison is exact and case-sensitive: any other text, empty included, hides nothing.
    if (version != QLatin1String("RESTURANT"))
        return {};
    return {MenuItem::Reception, MenuItem::HouseKeeping, MenuItem::ReceptionReports, MenuItem::RoomGroups,
            MenuItem::Rooms,     MenuItem::Sources,      MenuItem::Nationalities};
}

} // namespace MainMenuRights

QSet<int> MenuRights::rows(int userId)
{
    Connection &db = Database::connection(ConnectionName::Main);
    // Every opening of a connection has its own name in the engine, so a reconnect shows.
    const QString instance = db.db().connectionName();
    // The cached set is returned only when both the connection instance and the user match; a
    // reconnect or another login reads usermenu again.
    if (instance == m_connection && userId == m_userId)
        return m_rows;
    Query query(db);
    query.add(QStringLiteral("select menuid "));
    query.add(QStringLiteral("from usermenu "));
    query.add(QStringLiteral("where userid=:logid"));
    query.bind(QStringLiteral("logid"), userId);
    query.open();
    QSet<int> rows;
    // Duplicate menuid rows collapse into one member of the set.
    for (; !query.eof(); query.next())
        rows.insert(query.integer(QStringLiteral("menuid")));
    m_rows = rows;
    m_connection = instance;
    m_userId = userId;
    return m_rows;
}

FirmMenuState ReadFirmMenu()
{
    Query lookup;
    lookup.add(QStringLiteral("Select * from Firms "));
    lookup.open();
    // Rows are keyed by firm number so the loop below can look up firms 2 to 26 without depending
    // on the order of the select.
    QHash<int, std::pair<bool, QString>> rows;
    FirmMenuState state;
    for (; !lookup.eof(); lookup.next()) {
        const bool active = lookup.boolean(QStringLiteral("active"));
        rows.insert(lookup.integer(QStringLiteral("firm")), {active, lookup.str(QStringLiteral("FIRMNAME"))});
        // Every active row is counted, whatever its firm number, including firm 1 and any number
        // above 26.
        if (active)
            ++state.activeFirms;
    }
    // Firm 1 gets no entry here; a number without a row keeps the Entry defaults, hidden and with
    // an empty name.
    for (int firm = 2; firm <= 26; ++firm) {
        const auto row = rows.constFind(firm);
        FirmMenuState::Entry entry;
        entry.firm = firm;
        if (row != rows.cend()) {
            entry.visible = row->first;
            entry.name = row->second;
        }
        state.entries.append(entry);
    }
    return state;
}
