/*
 * Builds the in-house list on a landscape page. It adds the list header and nine columns, then
 * turns the guest number into an expression. The summary, with the room count and the sum of
 * persons, is added by hand rather than through ListHeader's totals.
 */
#include "layouts/InhouseLayout.h"

#include "layouts/ListHeader.h"

InhouseLayout::InhouseLayout()
{
    // Across the page: the guest's and the source's names take most of a line.
    ListHeader::setLandscape(report);
    ListHeader::build(report, QStringLiteral("Inhouse List"));
    const std::vector<QRectF> places = ListHeader::addColumns(
        report, {{QStringLiteral("Rm No."), QStringLiteral("roomno"), 14},
                 {QStringLiteral("Type"), QStringLiteral("rmtype"), 18},
                 {QStringLiteral("Arr Date"), QStringLiteral("arrdate"), 22},
                 {QStringLiteral("Id"), QStringLiteral("guestid"), 14, QString(), Qt::AlignRight},
                 {QStringLiteral("Guest Name"), QStringLiteral("guestname"), 78},
                 {QStringLiteral("Source"), QStringLiteral("sourcenm"), 64},
                 {QStringLiteral("Dep Date"), QStringLiteral("depdate"), 22},
                 {QStringLiteral("Status"), QStringLiteral("rmstatus"), 14},
                 {QStringLiteral("Pax"), QStringLiteral("pax"), 10, QString(), Qt::AlignRight}});
    // A vacant room has guest 0, which the list leaves blank.
    for (const auto &element : report.detail().elements())
        if (element->field == QLatin1String("guestid")) {
            // Each detail element bound to guestid becomes an expression: guest 5 prints 5 and
            // guest 0 prints nothing.
            element->kind = ReportElement::Expression;
            element->expression = [](const ReportRow &row) {
                return row.number(QStringLiteral("guestid")) > 0 ? row.str(QStringLiteral("guestid")) : QString();
            };
        }

    ReportBand &summary = report.summary;
    summary.height = 7;
    // The rule runs to the right edge of the last column, Pax.
    summary.addLine({0, 0.5, places.back().right(), 0.5});
    summary.addLabel(QStringLiteral("lblTotalRoom"), QStringLiteral("Total Room"), {0, 1, 28, 5});
    // Counts the detail rows, one per room.
    summary.addCount({28, 1, 14, 5});
    // The label ends two units left of the Pax column. The sum sits in that column's place moved
    // down 1, with the mask 0 for whole numbers.
    summary.addLabel(QStringLiteral("lblTotalPax"), QStringLiteral("Total Pax"), {places.back().left() - 30, 1, 28, 5},
                     Qt::AlignRight);
    summary.addSum(QStringLiteral("pax"), places.back().translated(0, 1), QStringLiteral("0"));
}
