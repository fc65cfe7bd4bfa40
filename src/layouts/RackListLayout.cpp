/*
 * Lists each row of rmgroup as a band with its description in bold, followed by that group's rooms
 * from a sub-detail. The sub-detail's :rmgrp is taken from the group row's rmgrp. The room titles
 * go into the shared header, while the room fields fill the sub-detail's band rather than the main
 * detail.
 */
#include "layouts/RackListLayout.h"

#include "layouts/ListHeader.h"

RackListLayout::RackListLayout()
{
    query.setText(QStringLiteral("select * from rmgroup"));
    rooms.setText(QStringLiteral("select * from roomrack where rmgrp=:rmgrp"));
    report.printIfEmpty = true;
    ListHeader::build(report, QStringLiteral("Rack List"));

    ReportBand &group = report.detail();
    // 8 mm, with the description 2 mm down, keeps a gap above each group.
    group.height = 8;
    group.addField(QStringLiteral("description"), {0, 2, 120, 6})->setBold();

    ReportSubDetail *lines = report.addSubDetail(rooms, {QStringLiteral("rmgrp")});
    ListHeader::addColumns(report, lines->detail,
                           {{QStringLiteral("Room No."), QStringLiteral("roomno"), 25},
                            {QStringLiteral("Type"), QStringLiteral("rmtype"), 30},
                            {QStringLiteral("Remarks"), QStringLiteral("remarks"), 90},
                            {QStringLiteral("Status"), QStringLiteral("rmstatus"), 20}});
}
