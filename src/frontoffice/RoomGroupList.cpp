/*
 * The room-group master list: it lists rmgroup rows by description through nameSearchSql, opens
 * RoomGroupSetup for a record and previews the room-group list layout.
 */
#include "frontoffice/RoomGroupList.h"

#include "frontoffice/RoomGroupSetup.h"
#include "layouts/RoomGroupListLayout.h"

RoomGroupList::RoomGroupList(QWidget *parent)
    : MasterList(QStringLiteral("Room Group"), columns(), QStringLiteral("rmgrp"), parent)
{
    reload(QString());
}

QList<GridColumn> RoomGroupList::columns()
{
    return {{QStringLiteral("rmgrp"), QStringLiteral("Room Id")},
            {QStringLiteral("description"), QStringLiteral("Description")}};
}

QString RoomGroupList::listSql(const QString &text) const
{
    return nameSearchSql(QStringLiteral("rmgroup"), QStringLiteral("description"), text);
}

MasterSetup *RoomGroupList::createSetup()
{
    return new RoomGroupSetup(this);
}

void RoomGroupList::deleteRecord()
{
    // deleteGuarded gets the current group's rmgrp as the condition and roomrack.rmgrp as the
    // column whose rooms refer to the group.
    deleteGuarded(QStringLiteral("rmgroup"),
                  QStringLiteral("rmgrp=") + QString::number(grid->current(QStringLiteral("rmgrp")).toInt()),
                  {QStringLiteral("roomrack.rmgrp")});
}

void RoomGroupList::printList()
{
    previewMasterList<RoomGroupListLayout>();
}
