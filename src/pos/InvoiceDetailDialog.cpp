/*
 * Lists the printed checks of a period, one column per item category plus the check's amounts,
 * with a total for each money column. The extra entries in the "Report" menu each call a routine
 * from InvoiceDetailReports with a fixed pair of flags. Each call runs through
 * `FormHelper::runGuarded`. The grid and "Print" share InvoiceDetailSql and the same period
 * binding, so they show the same rows.
 */
#include "pos/InvoiceDetailDialog.h"

#include "core/InvoiceDetailStatements.h"
#include "core/ReportPeriod.h"
#include "frame/FormHelper.h"
#include "pos/InvoiceDetailReports.h"

#include <QAction>
#include <QMenu>

InvoiceDetailDialog::InvoiceDetailDialog(DateRangeDialog *dateRange, QWidget *parent)
    : DateRangeReportForm(QStringLiteral("Invoice Detail"), dateRange, parent)
{
    setObjectName(QStringLiteral("InvoiceDetailDialog"));
    // `money` and `titles` are parallel lists: entry i of `titles` is the caption of field i.
    const QStringList money = {QStringLiteral("food"),    QStringLiteral("beverage"),  QStringLiteral("tobacco"),
                               QStringLiteral("laundry"), QStringLiteral("telephone"), QStringLiteral("other"),
                               QStringLiteral("amount"),  QStringLiteral("discount"),  QStringLiteral("scharge"),
                               QStringLiteral("total"),   QStringLiteral("vat"),       QStringLiteral("net")};
    const QStringList titles = {QStringLiteral("FOOD"),    QStringLiteral("BEVERAGE"), QStringLiteral("TOBACCO"),
                                QStringLiteral("LAUNDRY"), QStringLiteral("TEL"),      QStringLiteral("OTHER"),
                                QStringLiteral("Amount"),  QStringLiteral("Disc."),    QStringLiteral("S.charge"),
                                QStringLiteral("Total"),   QStringLiteral(" Vat"),     QStringLiteral(" Net")};
    // The Date column gives "bs_date" as its field and also names "ddate".
    QList<ReportColumn> columns = {{QStringLiteral("Date"), QStringLiteral("bs_date"), QStringLiteral("ddate")},
                                   {QStringLiteral("Inv No"), QStringLiteral("inv_no")}};
    for (qsizetype i = 0; i < money.size(); ++i)
        columns.append({titles[i], money[i]});
    setColumns(columns, money);
    // The totals have their own order and captions, which differ from the column titles; "total"
    // comes before "scharge" here.
    const std::pair<const char *, const char *> totals[] = {
        {"food", "Food"},           {"beverage", "Beverage"}, {"tobacco", "Tobacco"}, {"laundry", "Laundry"},
        {"telephone", "Telephone"}, {"other", "Other"},       {"amount", "Amount"},   {"discount", "Discount"},
        {"total", "Total"},         {"scharge", "S. Charge"}, {"vat", "Vat"},         {"net", "Net"}};
    for (const auto &[field, caption] : totals)
        addTotal(QString::fromLatin1(field), QString::fromLatin1(caption));

    // The new items go below the entries `menuReport` already holds, after a separator.
    menuReport->addSeparator();
    // The flags are (printed, allLines). Invoice Detail is (true, false), KOT Detail is (false,
    // true) and Not Printed is (false, false).
    actInvoiceDetail = addReportItem(QStringLiteral("actInvoiceDetail"), QStringLiteral("Invoice Detail"),
                                     [] { InvoiceDetailReport(true, false); });
    actKotDetail = addReportItem(QStringLiteral("actKotDetail"), QStringLiteral("KOT Detail"),
                                 [] { InvoiceDetailReport(false, true); });
    actInvoiceDetailNotPrinted =
        addReportItem(QStringLiteral("actInvoiceDetailNotPrinted"), QStringLiteral("Invoice Detail Not Printed"),
                      [] { InvoiceDetailReport(false, false); });
    actItemDetailSummary = addReportItem(QStringLiteral("actItemDetailSummary"), QStringLiteral("Item Detail Summary"),
                                         [] { ItemSummaryReport(true, false); });
    actItemSummaryNotPrinted =
        addReportItem(QStringLiteral("actItemSummaryNotPrinted"), QStringLiteral("Item Summary Deatil Not Printed"),
                      [] { ItemSummaryReport(false, false); });
}

QAction *InvoiceDetailDialog::addReportItem(const QString &name, const QString &caption,
                                            const std::function<void()> &report)
{
    QAction *action = menuReport->addAction(caption);
    action->setObjectName(name);
    // The report is captured by value, so the action still works after the reference parameter has
    // gone.
    connect(action, &QAction::triggered, this, [report] { FormHelper::runGuarded(report); });
    return action;
}

void InvoiceDetailDialog::refresh()
{
    loadGrid(InvoiceDetailSql(), BindReportPeriod);
}

void InvoiceDetailDialog::printReport(const QString &mode)
{
    PrintInvoiceDetail(mode);
}
