#include "layouts/CheckInRegisterLayout.h"

#include "layouts/ListHeader.h"

CheckInRegisterLayout::CheckInRegisterLayout()
{
    ListHeader::build(report, QStringLiteral("CheckIn Register"));
    ListHeader::addColumns(report,
                           {{QStringLiteral("Arr Date"), QStringLiteral("arrdate"), 20},
                            {QStringLiteral("Chk Id"), QStringLiteral("chkinid"), 12, QString(), Qt::AlignRight},
                            {QStringLiteral("G Id"), QStringLiteral("guestid"), 12, QString(), Qt::AlignRight},
                            {QStringLiteral("Guest Name"), QStringLiteral("guestname"), 44},
                            {QStringLiteral("Pay"), QStringLiteral("paymode"), 14},
                            {QStringLiteral("Pax"), QStringLiteral("nop"), 9, QString(), Qt::AlignRight},
                            {QStringLiteral("Dep Date"), QStringLiteral("depdate"), 20},
                            {QStringLiteral("Out"), QStringLiteral("checkout"), 8, QString(), Qt::AlignRight},
                            {QStringLiteral("Source "), QStringLiteral("sourcenm"), 30},
                            {QStringLiteral("Room"), QStringLiteral("roomno"), 12, QString(), Qt::AlignRight}});
}
