/*
 * The room master list. listSql joins each room to its group name, edit and delete are refused for
 * a room whose status is OC, and the print runs the rack list layout under the list header
 * captions.
 */
#include "frontoffice/RoomList.h"

#include "core/SqlRoutines.h"
#include "frontoffice/RoomSetup.h"
#include "layouts/ListHeader.h"
#include "layouts/RackListLayout.h"
#include "platform/Prompts.h"

// Every column of the query, titled in words as the rack lists title them.
RoomList::RoomList(QWidget *parent)
    : MasterList(QStringLiteral("Room Rack"),
                 {{QStringLiteral("roomno"), QStringLiteral("Room No.")},
                  {QStringLiteral("rmtype"), QStringLiteral("Type")},
                  {QStringLiteral("rmgrp"), QStringLiteral("Group")},
                  {QStringLiteral("description"), QStringLiteral("Group Name")},
                  {QStringLiteral("rmstatus"), QStringLiteral("Status")},
                  {QStringLiteral("remarks"), QStringLiteral("Remarks")},
                  {QStringLiteral("guestid"), QStringLiteral("Guest Id")}},
                 QStringLiteral("roomno"), parent)
{
    reload(QString());
}

QString RoomList::listSql(const QString &text) const
{
    // The left join keeps a room whose group is missing, with an empty Group Name.
    QString sql = QStringLiteral("select a.*, b.description from  roomrack a left join rmgroup b on a.rmgrp=b.rmgrp ");
    // Without search text every room is listed. Otherwise the room number matches through
    // SqlQuoteLike and the type through a contains pattern built here; "DL", for example, gives
    // rmtype like '%DL%'.
    if (!text.isEmpty())
        sql += QStringLiteral(" where (a.roomno like ") + SqlQuoteLike(text) + QStringLiteral(" or  a.rmtype like ") +
               QStringLiteral("'") + QStringLiteral("%") + EscapeQuotes(text) + QStringLiteral("%") +
               QStringLiteral("'") + QStringLiteral(")");
    return sql + QStringLiteral(" order by roomno");
}

MasterSetup *RoomList::createSetup()
{
    return new RoomSetup(this);
}

bool RoomList::currentIsOccupied() const
{
    // The comparison ignores case, so "oc" also counts as occupied.
    return grid->current(QStringLiteral("rmstatus")).toString().compare(QLatin1String("OC"), Qt::CaseInsensitive) == 0;
}

void RoomList::editRecord()
{
    // An occupied room is skipped here without a message, while delete tells the user.
    if (!currentIsOccupied())
        MasterList::editRecord();
}

void RoomList::deleteRecord()
{
    if (currentIsOccupied()) {
        // Checked before deleteGuarded, so an occupied room never reaches the delete.
        Prompts::current().inform(QStringLiteral("Record Found"));
        return;
    }
    // Any stay, open or checked out, keeps its room: the registers still name it.
    deleteGuarded(QStringLiteral("roomrack"),
                  QStringLiteral("roomno=") + QString::number(grid->current(QStringLiteral("roomno")).toInt()),
                  {QStringLiteral("inhouse.roomno")}, QStringLiteral("Delete Record"));
}

void RoomList::printList()
{
    LayoutRun run;
    // No title is passed for the captions, unlike the register prints.
    run.captions = ListHeader::captions();
    RunLayout<RackListLayout>(run);
}
