/*
 * Builds the invoice detail on a landscape page. The date and invoice number come first, then
 * twelve amount columns built from one table of titles and fields, each 17.75 wide with the money
 * mask. Every amount column gets a total.
 */
#include "layouts/InvoiceDetailLayout.h"

#include "layouts/ListHeader.h"

InvoiceDetailLayout::InvoiceDetailLayout()
{
    ListHeader::setLandscape(report);
    ListHeader::build(report, QStringLiteral("Invoice Detail"));
    // Twelve amount columns fit across the page only in a smaller type.
    report.detail().font.setPointSize(8);
    report.summary.font.setPointSize(8);
    const QString money = QStringLiteral("###,##0.00");
    std::vector<ListColumn> columns = {{QStringLiteral("Date"), QStringLiteral("ddate"), 17},
                                       {QStringLiteral("Inv No"), QStringLiteral("inv_no"), 21}};
    const std::pair<const char *, const char *> amounts[] = {
        {"Food", "food"},      {"Beverage", "beverage"}, {"Tobacco", "tobacco"}, {"Laundry", "laundry"},
        {"Tele", "telephone"}, {"Other", "other"},       {"Amount", "amount"},   {"Disc.", "discount"},
        {"Total", "total"},    {"Scharge", "scharge"},   {"Vat", "vat"},         {"Net", "net"}};
    QStringList sums;
    for (const auto &[title, field] : amounts) {
        // Twelve columns of 17.75 take 213 units, or 251 with the first two.
        columns.push_back({QString::fromLatin1(title), QString::fromLatin1(field), 17.75, money, Qt::AlignRight});
        // Every amount field is summed; the date and number columns are not.
        sums << QString::fromLatin1(field);
    }
    const std::vector<QRectF> places = ListHeader::addColumns(report, columns);
    ListHeader::addTotals(report, columns, places, sums);
}
