/*
 * Writes and reads the menu rights in usermenu and the group memberships in userdepart. Keys for
 * new usermenu rows come from NextCode over the column nouseid. grant draws one key per row, while
 * copy draws one key and counts up from it for every row it inserts. Deletes build their
 * conditions by pasting the integer ids into the text, while the lookups in copy and toggleGroup
 * bind them as parameters.
 */
#include "core/RightsRoutines.h"

#include "core/SqlRoutines.h"
#include "platform/Database.h"

#include <QList>

namespace {

QString userCondition(int userId)
{
    return QStringLiteral(" userid=") + QString::number(userId);
}

int nextKey()
{
    // A key is drawn afresh on each call, so grant reads it just before the row is written.
    return NextCode(ConnectionName::Main, QStringLiteral("usermenu"), QStringLiteral("nouseid"), QString());
}

} // namespace

namespace RightsRoutines {

void revoke(int userId, int menuId)
{
    DeleteRows(QStringLiteral("usermenu"), ConnectionName::Main,
               userCondition(userId) + QStringLiteral(" and menuid=") + QString::number(menuId));
}

void revokeAll(int userId)
{
    DeleteRows(QStringLiteral("usermenu"), ConnectionName::Main, userCondition(userId));
}

void grant(int userId, int menuId)
{
    GrantMenuRaw(ConnectionName::Main, userId, nextKey(), menuId);
}

void copy(int sourceUserId, int targetUserId)
{
    QList<int> menus;
    {
        Query source;
        // User 1's source is the whole of menusys rather than his own usermenu rows, so the target
        // gets every menu item listed there.
        if (sourceUserId == 1) {
            source.add(QStringLiteral("select * from menusys"));
        } else {
            source.add(QStringLiteral("SELECT * From usermenu"));
            source.add(QStringLiteral("where userid=:nuserid"));
            source.bind(QStringLiteral("nuserid"), sourceUserId);
        }
        source.open();
        for (; !source.eof(); source.next())
            menus << source.integer(QStringLiteral("menuid"));
    }
    // The key is drawn once and then increased per row. For example, a draw of 40 with three menus
    // inserts the keys 40, 41 and 42.
    int key = nextKey();
    // The delete runs even when the source gave no menus, so copying from a user with no rights
    // leaves the target with none.
    revokeAll(targetUserId);
    Query insert;
    insert.add(QStringLiteral("Insert Into Usermenu (Nouseid, Menuid, Userid )  values (:sn , :menuid, :Userid) "));
    for (int menuId : std::as_const(menus)) {
        // The one statement is rebound and run again for each menu held in the list.
        insert.bind(QStringLiteral("sn"), key++).bind(QStringLiteral("menuid"), menuId);
        insert.bind(QStringLiteral("Userid"), targetUserId);
        insert.exec();
    }
}

bool toggleGroup(int userId, int grpId, const QString &shown)
{
    Query q;
    q.add(QStringLiteral("select count(*) as cnt from userdepart where grpid=:grpid and userid=:userid"));
    q.bind(QStringLiteral("grpid"), grpId).bind(QStringLiteral("userid"), userId);
    q.open();
    // The count is compared with the state the grid showed. For example, cnt 0 with shown "YES"
    // means the membership has already gone, so the function returns false before anything is
    // written.
    if ((q.integer(QStringLiteral("cnt")) > 0) != (shown == QLatin1String("YES")))
        return false;
    // The shown state itself is passed on unchanged to SetUserDepartment, not its opposite.
    SetUserDepartment(grpId, userId, ConnectionName::Main, shown);
    return true;
}

QString allUsersSql(const SqlDialect &dialect, const QString &search)
{
    QStringList lines{QStringLiteral(" select a.userid, a.username, "),
                      QStringLiteral(" ") + dialect.nullFunction() +
                          QStringLiteral("( (select 'Yes' from usermenu b where a.userid=b.userid and "
                                         "b.menuid=:menuid group by b.userid ),'No') as Rights "),
                      QStringLiteral(" from userlist a ")};
    // The search is escaped for quotes and placed inside a like pattern, so % or _ typed in it
    // still act as wildcards.
    if (!search.isEmpty())
        lines << QStringLiteral(" where a.username like '%") + EscapeQuotes(search) + QStringLiteral("%'");
    lines << QStringLiteral(" order by a.username");
    return lines.join(QLatin1Char('\n'));
}

} // namespace RightsRoutines
