/*
 * An item-group lookup: reload fills the grid through loadItemGroups, and takeRow copies the
 * chosen group.
 */
#include "frontoffice/ItemGroupSeek.h"

#include "frontoffice/ItemGroupList.h"

ItemGroupSeek::ItemGroupSeek(QWidget *parent)
    : MasterSeek(QStringLiteral("Item Group Search"), itemGroupColumns(), {QString(), false}, parent)
{
}

void ItemGroupSeek::reload(const QString &text)
{
    loadItemGroups(grid, text);
}

void ItemGroupSeek::takeRow(int row)
{
    // A negative row means nothing was taken; both fields are then reset to 0 and empty.
    groupId = row < 0 ? 0 : grid->current(QStringLiteral("grpid")).toInt();
    groupName = row < 0 ? QString() : grid->current(QStringLiteral("groupname")).toString();
}
