/*
 * Master list of rmgroup ordered by description: the group code in 25 mm and the description in
 * 120 mm.
 */
#include "layouts/RoomGroupListLayout.h"

RoomGroupListLayout::RoomGroupListLayout()
    : MasterListLayout(QStringLiteral("Room Group List"), QStringLiteral("select * from rmgroup order by description"),
                       {{QStringLiteral("Code"), QStringLiteral("rmgrp"), 25},
                        {QStringLiteral("Description"), QStringLiteral("description"), 120}})
{
}
