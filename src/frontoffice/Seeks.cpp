/*
 * Builds the MasterSeek descriptions for the in-house, occupied-room, vacant-room, item and
 * nationality lookups. Each description pairs grid columns with a load function that turns the
 * search text into a SQL statement and loads it on a named connection; loading wraps a plain
 * statement builder as such a function. The room lookups share copiesRoomNo. The item lookup adds
 * a price with tax from the session's percentages, and the nationality lookup can add a row
 * through NationalitySetup. For "VC", the vacant-room statement also leaves out the rooms in this
 * workstation's pending check-in table when that table exists.
 */
#include "frontoffice/Seeks.h"

#include "core/FrontDeskRoutines.h"
#include "core/NumberRoutines.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "frontoffice/NationalitySetup.h"
#include "platform/Database.h"

namespace {

// Enter or a double-click in the grid copies the room number into the search box.
const MasterSeek::Behaviour copiesRoomNo{
    .nameField = QStringLiteral("roomno"), .copyOnMove = false, .enterInGridCopies = true};

// Loads the grid on the connection named db with the statement sql gives for the search text.
auto loading(const QString &db, QString (*sql)(const QString &text))
{
    // db and sql are captured by value, so the returned function stays usable after loading
    // returns.
    return [db, sql](MasterGrid *grid, const QString &text) { grid->load(db, sql(text)); };
}

QString inhouseSql(const QString &text)
{
    // checkout=0 keeps only the stays not yet checked out. The left joins keep a stay even when
    // its register, roomrack or rmgroup row is missing. One search text is matched through
    // SqlQuoteLike against both the room number and the guest name.
    return QStringLiteral(" select a.chkinid, a.roomno, c.rmtype, d.description as rmgroup, a.guestid, b.guestname, "
                          "a.paymode ") +
           QStringLiteral(" from inhouse a ") + QStringLiteral(" left join register b on a.guestid=b.guestid ") +
           QStringLiteral(" left join roomrack c on a.roomno=c.roomno ") +
           QStringLiteral(" left join rmgroup d on d.rmgrp=c.rmgrp ") + QStringLiteral(" where a.checkout=0 ") +
           QStringLiteral(" and ( a.roomno like ") + SqlQuoteLike(text) + QStringLiteral(" or b.guestname like ") +
           SqlQuoteLike(text) + QStringLiteral(")") + QStringLiteral(" order by a.roomno ");
}

QString occupiedRoomSql(const QString &text)
{
    // The room number is matched as a prefix (text plus "%"), while the guest name goes through
    // SqlQuoteLike. Typing "10" therefore finds rooms 10 and 105 and any guest name that
    // SqlQuoteLike matches with "10".
    return QStringLiteral(" select a.chkinid, a.roomno , a.guestid, b.guestname, b.guestclass, c.nationality ") +
           QStringLiteral(" from inhouse a ") + QStringLiteral(" left join register b on a.guestid=b.guestid ") +
           QStringLiteral(" left join nation c on b.natid=c.natid ") +
           QStringLiteral(" where a.checkout=0 and ( a.roomno like ") + SqlQuote(text + QStringLiteral("%")) +
           QStringLiteral(" or  b.guestname like ") + SqlQuoteLike(text) + QStringLiteral("  )");
}

// WithTax is the rate with the configured service charge and VAT.
QString itemSql(const QString &text)
{
    // The percentages are formatted with FormatAmount and written straight into the statement.
    const QString sc = FormatAmount(Session::current().serviceChargePercent);
    const QString vat = FormatAmount(Session::current().vatPercent);
    // VAT applies to the rate plus service charge. For example, with rate 100, service charge 10
    // and VAT 13: 100 + 10 = 110, then 110 + 110*13/100 = 124.3.
    return QStringLiteral("select *,  ((rate+(rate*") + sc + QStringLiteral("/100))+ ((rate+(rate*") + sc +
           QStringLiteral("/100))*") + vat + QStringLiteral("/100) ) as WithTax from  pItem ") +
           QStringLiteral(" where PARTICULAR LIKE ") + SqlQuoteLike(text) + QStringLiteral(" OR REF_CODE LIKE ") +
           SqlQuoteLike(text) + QStringLiteral(" order by particular");
}

QString nationalitySql(const QString &text)
{
    QString sql = QStringLiteral("select * from  nation ");
    // Empty text adds no condition and lists every nation. Otherwise the nationality must contain
    // the text, with quotes escaped by EscapeQuotes.
    if (!text.isEmpty())
        sql += QStringLiteral(" where (nationality like '%") + EscapeQuotes(text) + QStringLiteral("%") +
               QStringLiteral("'") + QStringLiteral(")");
    return sql + QStringLiteral(" order by nationality");
}

// This workstation's pending check-in lines live in a temporary table of its dCorvane
// connection, which the check-in form creates; a workstation that never opened check-in
// has none, and then no room is pending.
QString pendingLinesTable()
{
    // WorkTableExists decides whether the table named by checkInLinesTable is there. An empty name
    // tells vacantRoomSeekSql to skip the exclusion.
    const QString table = checkInLinesTable();
    return WorkTableExists(table) ? table : QString();
}

} // namespace

MasterSeek::Description inhouseSeek()
{
    return {
        .caption = QStringLiteral("Inhouse Search"),
        .columns = {{QStringLiteral("roomno"), QStringLiteral("Room No.")},
                    {QStringLiteral("rmtype"), QStringLiteral("Type")},
                    {QStringLiteral("rmgroup"), QStringLiteral("Room Group")},
                    {QStringLiteral("guestid"), QStringLiteral("Id")},
                    {QStringLiteral("guestname"), QStringLiteral("Guest Name")},
                    {QStringLiteral("paymode"), QStringLiteral("P Type")}},
        .behaviour = copiesRoomNo,
        .load = loading(ConnectionName::Main, inhouseSql),
    };
}

MasterSeek::Description occupiedRoomSeek()
{
    return {
        .caption = QStringLiteral("Occupied Room List"),
        .columns = {{QStringLiteral("roomno"), QStringLiteral("Room No.")},
                    {QStringLiteral("guestid"), QStringLiteral("Guest Id")},
                    {QStringLiteral("guestname"), QStringLiteral("Guest Name")}},
        .behaviour = copiesRoomNo,
        .load = loading(ConnectionName::Main, occupiedRoomSql),
    };
}

MasterSeek::Description vacantRoomSeek(const QString &status)
{
    return {
        .caption = QStringLiteral("Vaccant Room List"),
        .columns = {{QStringLiteral("roomno"), QStringLiteral("Room No.")},
                    {QStringLiteral("rmtype"), QStringLiteral("Type")},
                    {QStringLiteral("rmstatus"), QStringLiteral("Status")}},
        .behaviour = copiesRoomNo,
        .load = [status](MasterGrid *grid,
                         const QString &text) { grid->load(ConnectionName::Main, vacantRoomSeekSql(status, text)); },
    };
}

QString vacantRoomSeekSql(const QString &status, const QString &text)
{
    // The status is quoted and must match exactly, and the room number must start with the text.
    QString sql = QStringLiteral(" select a.*, b.description from roomrack a left join rmgroup b on a.rmgrp=b.rmgrp ") +
                  QStringLiteral(" where (a.rmstatus=") + SqlQuote(status) + QStringLiteral(" )") +
                  QStringLiteral(" and a.roomno like ") + SqlQuote(text + QStringLiteral("%"));
    // Only "VC" leaves out pending rooms. For example, if room 101 is on a pending line, typing
    // "10" lists 102 but not 101. Without the table, every vacant room is listed.
    if (status == QLatin1String("VC")) {
        const QString pending = pendingLinesTable();
        if (!pending.isEmpty())
            sql += QStringLiteral(" and a.roomno not in (select roomno from ") + pending + QStringLiteral(") ");
    }
    return sql + QStringLiteral(" order by a.ROOMNO ");
}

MasterSeek::Description itemSeek()
{
    return {
        .caption = QStringLiteral("Item Search"),
        .columns = {{QStringLiteral("itemid"), QStringLiteral("Item Id")},
                    {QStringLiteral("ittype"), QStringLiteral("Category")},
                    {QStringLiteral("particular"), QStringLiteral("Particular")},
                    {QStringLiteral("rate"), QStringLiteral("Rate")},
                    {QStringLiteral("account"), QStringLiteral("Account")},
                    {QStringLiteral("vat"), QStringLiteral("Vat %")},
                    {QStringLiteral("scharge"), QStringLiteral("S Charge %")},
                    {QStringLiteral("WithTax"), QStringLiteral("With Tax")},
                    {QStringLiteral("REF_CODE"), QStringLiteral("Ref Code")}},
        .behaviour = {.nameField = QStringLiteral("particular"), .escape = MasterSeek::EscapeKey::Switches},
        .size = {820, 460},
        .moneyColumns = {QStringLiteral("rate"), QStringLiteral("WithTax")},
        .load = loading(ConnectionName::Grid, itemSql),
    };
}

MasterSeek::Description nationalitySeek()
{
    return {
        .caption = QStringLiteral("National Master Setup"),
        .columns = {{QStringLiteral("natid"), QStringLiteral("Nation Id")},
                    {QStringLiteral("nationality"), QStringLiteral("Nationality")}},
        .behaviour = {.nameField = QStringLiteral("nationality")},
        .load = loading(ConnectionName::Main, nationalitySql),
        .add = MasterSetup::lookupAdder([](QWidget *parent) { return new NationalitySetup(parent); }),
    };
}
