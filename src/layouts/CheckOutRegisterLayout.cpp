/*
 * Builds the check-out register on an upright page: the standard list header with its title, then
 * seven columns laid out by width, with no totals.
 */
#include "layouts/CheckOutRegisterLayout.h"

#include "layouts/ListHeader.h"

CheckOutRegisterLayout::CheckOutRegisterLayout()
{
    ListHeader::build(report, QStringLiteral("Check Out Register"));
    // The widths sum to 174, within the upright page, so no landscape setting is made.
    ListHeader::addColumns(report,
                           {{QStringLiteral("Date"), QStringLiteral("depdate"), 22},
                            {QStringLiteral("Chk Out Id"), QStringLiteral("chkoutid"), 26},
                            {QStringLiteral("Room"), QStringLiteral("roomno"), 12, QString(), Qt::AlignRight},
                            {QStringLiteral("G Id"), QStringLiteral("guestid"), 14, QString(), Qt::AlignRight},
                            {QStringLiteral("Guest Name"), QStringLiteral("guestname"), 62},
                            {QStringLiteral("Chk Id"), QStringLiteral("chkinid"), 14, QString(), Qt::AlignRight},
                            {QStringLiteral("Time"), QStringLiteral("billtime"), 24}});
}
