#include "frontoffice/RoomRackList.h"

#include "core/SqlRoutines.h"
#include "platform/Database.h"

// Builds a MasterSeek description of the room rack for a caption and an optional status. The grid
// lists each room with its occupant's name, and the loader filters by room-number prefix and, when
// a status is given, by that status.
MasterSeek::Description roomRackList(const QString &caption, const QString &status)
{
    return {
        .caption = caption,
        .columns = {{QStringLiteral("roomno"), QStringLiteral("Room No.")},
                    {QStringLiteral("rmtype"), QStringLiteral("Type")},
                    {QStringLiteral("rmgrp"), QStringLiteral("Group")},
                    {QStringLiteral("rmstatus"), QStringLiteral("Status")},
                    {QStringLiteral("remarks"), QStringLiteral("Remarks")},
                    {QStringLiteral("guestid"), QStringLiteral("Guest Id")},
                    {QStringLiteral("guestname"), QStringLiteral("Guest Name")}},
        .behaviour = {.copyOnMove = false},
        .size = {760, 480},
        .load =
            [status](MasterGrid *grid, const QString &text) {
                // The status is captured by value, so the loader keeps it after this function
                // returns.
                QString sql = QStringLiteral(" select a.*, b.guestname ") +
                              QStringLiteral(" from roomrack a left join register b on a.guestid=b.guestid ") +
                              QStringLiteral(" where a.roomno like ") + SqlQuote(text + QStringLiteral("%"));
                // An empty status lists rooms of every status; a status such as "VC" adds an
                // equality test on a.rmstatus.
                if (!status.isEmpty())
                    sql += QStringLiteral(" and a.rmstatus=") + SqlQuote(status);
                grid->load(ConnectionName::Grid, sql);
            },
    };
}
