/*
 * Room-group picker over the list's own columns, loading through the grid connection; takeRow
 * copies the current group's key and description.
 */
#include "frontoffice/RoomGroupSeek.h"

#include "frontoffice/RoomGroupList.h"
#include "platform/Database.h"

RoomGroupSeek::RoomGroupSeek(QWidget *parent)
    : MasterSeek(QStringLiteral("Room Group Master Search"), RoomGroupList::columns(),
                 {QStringLiteral("description"), true, false}, parent)
{
    grid->makeSortable();
}

void RoomGroupSeek::reload(const QString &text)
{
    grid->load(ConnectionName::Grid, nameSearchSql(QStringLiteral("rmgroup"), QStringLiteral("description"), text));
}

void RoomGroupSeek::takeRow(int row)
{
    // With no row (negative), rmGrp becomes 0 and the description empty.
    rmGrp = row < 0 ? 0 : grid->current(QStringLiteral("rmgrp")).toInt();
    description = row < 0 ? QString() : grid->current(QStringLiteral("description")).toString();
}
