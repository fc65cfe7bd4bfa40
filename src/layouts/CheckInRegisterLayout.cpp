/*
 * Builds the check-in register on a landscape page. ListHeader adds the page header with its
 * title, then addColumns lays out ten columns left to right by width. Their field names must match
 * the statement the caller supplies. No totals are added, so the report ends after the last line.
 */
#include "layouts/CheckInRegisterLayout.h"

#include "layouts/ListHeader.h"

CheckInRegisterLayout::CheckInRegisterLayout()
{
    // Across the page: the guest's and the source's names take most of a line.
    ListHeader::setLandscape(report);
    ListHeader::build(report, QStringLiteral("CheckIn Register"));
    // The widths sum to 253 units, more than the 190 an upright bill spans.
    ListHeader::addColumns(report,
                           {{QStringLiteral("Arr Date"), QStringLiteral("arrdate"), 22},
                            {QStringLiteral("Chk Id"), QStringLiteral("chkinid"), 14, QString(), Qt::AlignRight},
                            {QStringLiteral("G Id"), QStringLiteral("guestid"), 14, QString(), Qt::AlignRight},
                            {QStringLiteral("Guest Name"), QStringLiteral("guestname"), 73},
                            {QStringLiteral("Pay"), QStringLiteral("paymode"), 16},
                            {QStringLiteral("Pax"), QStringLiteral("nop"), 10, QString(), Qt::AlignRight},
                            {QStringLiteral("Dep Date"), QStringLiteral("depdate"), 22},
                            {QStringLiteral("Out"), QStringLiteral("checkout"), 10, QString(), Qt::AlignRight},
                            {QStringLiteral("Source "), QStringLiteral("sourcenm"), 58},
                            {QStringLiteral("Room"), QStringLiteral("roomno"), 14, QString(), Qt::AlignRight}});
}
