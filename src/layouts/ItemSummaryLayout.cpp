/*
 * Builds the item summary under the shared list header titled "Item Detail Summary", with four
 * detail columns, the item code and quantity set right.
 */
#include "layouts/ItemSummaryLayout.h"

#include "layouts/ListHeader.h"

ItemSummaryLayout::ItemSummaryLayout()
{
    // The header prints even for a period without rows.
    report.printIfEmpty = true;
    ListHeader::build(report, QStringLiteral("Item Detail Summary"));
    ListHeader::addColumns(report,
                           {{QStringLiteral("Type"), QStringLiteral("ittype"), 30},
                            {QStringLiteral("It Code"), QStringLiteral("itemid"), 20, QString(), Qt::AlignRight},
                            {QStringLiteral("Particular"), QStringLiteral("particular"), 80},
                            {QStringLiteral("Qty"), QStringLiteral("qty"), 20, QString(), Qt::AlignRight}});
}
