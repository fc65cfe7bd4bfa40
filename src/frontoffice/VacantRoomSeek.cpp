/*
 * Builds the vacant-room picker. The constructor gives MasterSeek the title, three grid columns
 * and the search options. reload runs seekSql for the current status and search text through
 * ConnectionName::Main. takeRow copies the current grid row into the public result fields. For
 * "VC" the statement also leaves out rooms on this workstation's pending check-in lines, when
 * their work table exists.
 */
#include "frontoffice/VacantRoomSeek.h"

#include "core/FrontDeskRoutines.h"
#include "core/SaveRoutines.h"
#include "core/SqlRoutines.h"
#include "platform/Database.h"

namespace {

// This workstation's pending check-in lines live in a temporary table of its dCorvane
// connection, which the check-in form creates; a workstation that never opened check-in
// has none, and then no room is pending.
QString pendingLinesTable()
{
    const QString table = checkInLinesTable();
    // An empty name tells seekSql to add no exclusion.
    return WorkTableExists(table) ? table : QString();
}

} // namespace

VacantRoomSeek::VacantRoomSeek(const QString &status, QWidget *parent)
    : MasterSeek(QStringLiteral("Vaccant Room List"),
                 {{QStringLiteral("roomno"), QStringLiteral("Room No.")},
                  {QStringLiteral("rmtype"), QStringLiteral("Type")},
                  {QStringLiteral("rmstatus"), QStringLiteral("Status")}},
                 {QStringLiteral("roomno"), false, false, true}, parent),
      status(status)
{
}

QString VacantRoomSeek::seekSql(const QString &status, const QString &text)
{
    // The status and the prefix (with its %) both pass through SqlQuote, so typing 10 matches 10,
    // 101, 1005 and so on. The left join keeps rooms that have no group row, with an empty
    // description.
    QString sql = QStringLiteral(" select a.*, b.description from roomrack a left join rmgroup b on a.rmgrp=b.rmgrp ") +
                  QStringLiteral(" where (a.rmstatus=") + SqlQuote(status) + QStringLiteral(" )") +
                  QStringLiteral(" and a.roomno like ") + SqlQuote(text + QStringLiteral("%"));
    // Only the "VC" list drops pending rooms; any other status lists every matching room.
    if (status == QLatin1String("VC")) {
        const QString pending = pendingLinesTable();
        if (!pending.isEmpty())
            sql += QStringLiteral(" and a.roomno not in (select roomno from ") + pending + QStringLiteral(") ");
    }
    return sql + QStringLiteral(" order by a.ROOMNO ");
}

void VacantRoomSeek::reload(const QString &text)
{
    grid->load(ConnectionName::Main, seekSql(status, text));
}

void VacantRoomSeek::takeRow(int row)
{
    // A negative row means there is no current row, so the fields fall back to 0 and empty texts.
    // Otherwise all three are read from the grid's current row, not from row itself.
    roomNo = row < 0 ? 0 : grid->current(QStringLiteral("roomno")).toInt();
    rmType = row < 0 ? QString() : grid->current(QStringLiteral("rmtype")).toString();
    description = row < 0 ? QString() : grid->current(QStringLiteral("description")).toString();
}
