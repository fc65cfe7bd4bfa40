#pragma once
// The main menu as the program describes it: its items in menu order with their menu
// ids, the rule by which a user's rights hide them, the rights rows and the firm menu
// from the database.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One item of the main menu, in menu order. The number after "_" in its name is its menu
// id, the value stored in usermenu.menuid; the two items without an id have 0.
struct MainMenuItem {
    QString name;
    QString caption;
    QString parent;   // the submenu it belongs to; empty on the menu bar
    QString shortcut; // portable key text ("Ctrl+F10")
    bool separatorBefore = false;
    int id() const;
};
const QList<MainMenuItem> &MainMenuItems();

// Names of the firm menu's items for firms 1 to 26.
QString FirmItemName(int firm);

namespace MainMenuRights {
// The items that a user's usermenu rows hide: every id of 1 to 40, 42 and 45 to 49 without
// a row, unless the user is 1.
QStringList hiddenByRights(int userId, const QSet<int> &rights);
// The hotel items hidden when config VERSION is exactly "RESTURANT".
QStringList hiddenByVersion(const QString &version);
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
