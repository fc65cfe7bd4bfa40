/*
 * Lays out the check-line list under the shared header titled "Invoice Detail", with eight detail
 * columns placed left to right by their widths; quantity, rate, amount and room are set right.
 */
#include "layouts/LineDetailLayout.h"

#include "layouts/ListHeader.h"

LineDetailLayout::LineDetailLayout()
{
    ListHeader::build(report, QStringLiteral("Invoice Detail"));
    // One mask for both rate and amount, so the two money columns print alike.
    const QString money = QStringLiteral("###,##0.00");
    // firstdate and firstinvno are empty on every line but a check's first.
    ListHeader::addColumns(report, {{QStringLiteral("Date"), QStringLiteral("firstdate"), 22},
                                    {QStringLiteral("Inv No"), QStringLiteral("firstinvno"), 24},
                                    {QStringLiteral("Kot"), QStringLiteral("kot"), 12},
                                    {QStringLiteral("Qty"), QStringLiteral("qty"), 12, QString(), Qt::AlignRight},
                                    {QStringLiteral("Rate"), QStringLiteral("rate"), 20, money, Qt::AlignRight},
                                    {QStringLiteral("Particular"), QStringLiteral("particular"), 48},
                                    {QStringLiteral("Amount"), QStringLiteral("amount"), 24, money, Qt::AlignRight},
                                    {QStringLiteral("Room"), QStringLiteral("tblno"), 12, QString(), Qt::AlignRight}});
}
