#include "frontoffice/RoomRackList.h"

#include "core/SqlRoutines.h"
#include "platform/Database.h"

RoomRackList::RoomRackList(const QString &caption, const QString &status, QWidget *parent)
    : MasterSeek(caption,
                 {{QStringLiteral("roomno"), QStringLiteral("Room No.")},
                  {QStringLiteral("rmtype"), QStringLiteral("Type")},
                  {QStringLiteral("rmgrp"), QStringLiteral("Group")},
                  {QStringLiteral("rmstatus"), QStringLiteral("Status")},
                  {QStringLiteral("remarks"), QStringLiteral("Remarks")},
                  {QStringLiteral("guestid"), QStringLiteral("Guest Id")},
                  {QStringLiteral("guestname"), QStringLiteral("Guest Name")}},
                 {QString(), false, false}, parent),
      status(status)
{
    resize(760, 480);
}

QString RoomRackList::listSql(const QString &status, const QString &text)
{
    QString sql = QStringLiteral(" select a.*, b.guestname ") +
                  QStringLiteral(" from roomrack a left join register b on a.guestid=b.guestid ") +
                  QStringLiteral(" where a.roomno like ") + SqlQuote(text + QStringLiteral("%"));
    if (!status.isEmpty())
        sql += QStringLiteral(" and a.rmstatus=") + SqlQuote(status);
    return sql;
}

void RoomRackList::reload(const QString &text)
{
    grid->load(ConnectionName::Grid, listSql(status, text));
}
