#pragma once
// The main menu as the program describes it: its items in menu order with their menu
// ids, the rule by which a user's rights hide them, the rights rows and the firm menu
// from the database.

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The main menu's items, named by what they do.
enum class MenuItem {
    Firms, // the firm menu
    Firm,  // each of its entries
    Reception,
    CheckIn,
    CheckOut,
    PointOfSales,
    CheckEntry,
    EditPrintedCheck,
    AllowanceCheck,
    DisplayCheck,
    HouseKeeping,
    RoomChange,
    RoomStatus,     // "Room Maintaince": block and unblock
    AvailableRooms, // "Room Stock"
    ReceptionReports,
    CheckInRegister,
    CheckOutRegister,
    ExpectedCheckOutList,
    RackList,
    VacantDirtyRooms, // "Room VD List"
    InhouseList,
    GuestTrail,
    PosReports,
    SalesBook,
    IncomeSummary,
    InvoiceDetail,
    SourceSummary,
    SourceDetail,
    CashRegister,
    SourceTransferSummary,
    Catalogue,
    RoomGroups,
    Rooms,
    Sources,
    Nationalities,
    ItemGroups,
    Items,
    Guests,
    Utilities, // "Maintaince && Utility"
    DayClose,
    YearClose,
    FiscalYearClose,
    FiscalYearReopen,
    Calculator,
    ChangeEffectiveDate,
    DateConverter,
    BackupDatabase,
    Setup,
    Users,
    MasterPasswordChange,
    MenuControl,
    CompanySetup,
    Exit,
};
inline size_t qHash(MenuItem item, size_t seed = 0) noexcept
{
    return ::qHash(int(item), seed);
}

// One item of the main menu, in menu order.
struct MainMenuItem {
    MenuItem item;
    int menuId = 0; // the value of usermenu.menuid that grants it; 0 for the items no right governs
    QString name;   // the object name of its action: "_" + menuId, or one of its own without an id
    QString caption;
    std::optional<MenuItem> parent; // the submenu it belongs to; none on the menu bar
    QString shortcut;               // portable key text ("Ctrl+F10")
    bool separatorBefore = false;
    int firm = 0; // the firm an entry of the firm menu chooses
};
const QList<MainMenuItem> &MainMenuItems();
const MainMenuItem &MainMenuEntry(MenuItem item); // the first entry of the firm menu for Firm

// Names of the firm menu's items for firms 1 to 26.
QString FirmItemName(int firm);

namespace MainMenuRights {
// The items that a user's usermenu rows hide: every id of 1 to 40, 42 and 45 to 49 without
// a row, unless the user is 1.
QList<MenuItem> hiddenByRights(int userId, const QSet<int> &rights);
// The hotel items hidden when config VERSION is exactly "RESTURANT".
QList<MenuItem> hiddenByVersion(const QString &version);
} // namespace MainMenuRights

// The logged-in user's rights rows. They are read at the first activation and kept while
// the main connection stays connected; after it has been closed and reopened (Reconnect)
// they are read afresh.
class MenuRights {
public:
    QSet<int> rows(int userId);

private:
    QString m_connection; // the connection instance the rows came from
    int m_userId = -1;
    QSet<int> m_rows;
};

// What table firms says about the firm menu.
struct FirmMenuState {
    struct Entry {
        int firm = 0;
        bool visible = false; // an active row; a firm without a row stays hidden
        QString name;
    };
    QList<Entry> entries; // firms 2 to 26
    int activeFirms = 0;  // active rows, firm 1 included
};
FirmMenuState ReadFirmMenu();
