#include "core/MainMenu.h"

#include "platform/Database.h"

#include <QHash>

int MainMenuItem::id() const
{
    if (!name.startsWith(QLatin1Char('_')))
        return 0;
    return name.mid(1).toInt();
}

QString FirmItemName(int firm)
{
    return QStringLiteral("firm") + QString::number(firm);
}

const QList<MainMenuItem> &MainMenuItems()
{
    static const QList<MainMenuItem> items = [] {
        QList<MainMenuItem> all;
        auto add = [&all](const char *name, const char *caption, const char *parent = "", const char *shortcut = "",
                          bool separatorBefore = false) {
            all.append({QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(parent),
                        QString::fromLatin1(shortcut), separatorBefore});
        };
        add("_1", "&Firm");
        for (int firm = 1; firm <= 26; ++firm)
            all.append({FirmItemName(firm), FirmItemName(firm), QStringLiteral("_1"), QString(), false});
        add("_2", "Reception");
        add("_3", "Guest Check-In", "_2");
        add("_4", "Guest Check-Out", "_2");
        add("_5", "Point of Sales");
        add("_6", "Check Entry", "_5");
        add("_7", "Edit Printed Check", "_5");
        add("_8", "Allowance Check", "_5");
        add("_9", "Display Check", "_5");
        add("_10", "House keeping");
        add("_11", "Room Change", "_10");
        add("_12", "Room Maintaince", "_10");
        add("_13", "Room Stock", "_10");
        add("_14", "Reception Report");
        add("_15", "Checkin List", "_14");
        add("_16", "Checked Out List", "_14");
        add("expectedCheckOutList", "Expected Check Out List", "_14");
        add("_17", "Room Rack List", "_14");
        add("_18", "Room VD List", "_14");
        add("_19", "Inhouse List", "_14", "", true);
        add("_20", "Guest Trial", "_14");
        add("_21", "POS-Report");
        add("_22", "Sales Book", "_21");
        add("_23", "Income Summary", "_21");
        add("_24", "Invoice Detail", "_21");
        add("_25", "Source Summary", "_21");
        add("_26", "Source Detail", "_21");
        add("_27", "Cash Register", "_21", "", true);
        add("_28", "Transfer to Source Summary", "_21");
        add("_29", "Catalogue");
        add("_30", "Room Group Master Setup", "_29");
        add("_31", "Room Master Setup", "_29");
        add("_32", "Source Master Setup", "_29");
        add("_33", "Nationality Master", "_29");
        add("itemGroupMaster", "Item Group Master", "_29");
        add("_34", "Item Master", "_29");
        add("_35", "Guest Master", "_29");
        add("_36", "Maintaince && Utility");
        add("_37", "Day Close", "_36");
        add("_38", "Year Closing", "_36", "Ctrl+F10");
        add("_39", "Fiscal Year Close", "_36");
        add("_40", "Fiscal Year Re-Open", "_36");
        add("_41", "Calculator", "_36", "F8", true);
        add("_42", "Change Effective Date", "_36", "Alt+Z");
        add("_43", "Date Convertor", "_36", "F12");
        add("_44", "Backup Database", "_36", "", true);
        add("_45", "&Setup");
        add("_46", "&User Setup", "_45");
        add("_47", "Master Password Change", "_45");
        add("_48", "Menu Control", "_45");
        add("_49", "Company Setup", "_45", "", true);
        add("_50", "E&xit", "", "Esc");
        return all;
    }();
    return items;
}

namespace MainMenuRights {

QStringList hiddenByRights(int userId, const QSet<int> &rights)
{
    QStringList hidden;
    if (userId == 1)
        return hidden;
    // Calculator (41), Date Convertor (43), Backup Database (44) and E&xit (50) are open to all.
    for (int id = 1; id <= 49; ++id) {
        if (id == 41 || id == 43 || id == 44)
            continue;
        if (!rights.contains(id))
            hidden << QLatin1Char('_') + QString::number(id);
    }
    return hidden;
}

QStringList hiddenByVersion(const QString &version)
{
    if (version != QLatin1String("RESTURANT"))
        return {};
    return {QStringLiteral("_2"),  QStringLiteral("_10"), QStringLiteral("_14"), QStringLiteral("_30"),
            QStringLiteral("_31"), QStringLiteral("_32"), QStringLiteral("_33")};
}

} // namespace MainMenuRights

QSet<int> MenuRights::rows(int userId)
{
    Connection &db = Database::connection(ConnectionName::Main);
    // Every opening of a connection has its own name in the engine, so a reconnect shows.
    const QString instance = db.db().connectionName();
    if (instance == m_connection && userId == m_userId)
        return m_rows;
    Query query(db);
    query.add(QStringLiteral("select menuid "));
    query.add(QStringLiteral("from usermenu "));
    query.add(QStringLiteral("where userid=:logid"));
    query.bind(QStringLiteral("logid"), userId);
    query.open();
    QSet<int> rows;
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
    QHash<int, std::pair<bool, QString>> rows;
    FirmMenuState state;
    for (; !lookup.eof(); lookup.next()) {
        const bool active = lookup.boolean(QStringLiteral("active"));
        rows.insert(lookup.integer(QStringLiteral("firm")), {active, lookup.str(QStringLiteral("FIRMNAME"))});
        if (active)
            ++state.activeFirms;
    }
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
