/*
 * Sums check lines of a period by category, item or item group, counted by bill date or KOT date.
 * The two combo boxes are read only when the statement is built, so a change takes effect at the
 * next load or preview. Each showing of the form puts both choices back to their first entries.
 */
#include "pos/IncomeSummaryDialog.h"

#include "core/ReportPeriod.h"
#include "core/SalesStatements.h"
#include "pos/SalesReports.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

IncomeSummaryDialog::IncomeSummaryDialog(DateRangeDialog *dateRange, QWidget *parent)
    : DateRangeReportForm(QStringLiteral("Income Summary"), dateRange, parent)
{
    setObjectName(QStringLiteral("IncomeSummaryDialog"));
    // One array drives both the money formatting of the columns and the six totals, so the two
    // always name the same fields in the same order.
    const QString money[] = {QStringLiteral("amount"),  QStringLiteral("discount"), QStringLiteral("total"),
                             QStringLiteral("scharge"), QStringLiteral("vat"),      QStringLiteral("net")};
    setColumns({{QStringLiteral("Code"), QStringLiteral("itemid")},
                {QStringLiteral("Particular"), QStringLiteral("particular")},
                {QStringLiteral("Qty"), QStringLiteral("qty")},
                {QStringLiteral("Amount"), money[0]},
                {QStringLiteral("Discount"), money[1]},
                {QStringLiteral("Total"), money[2]},
                {QStringLiteral("Service Charge"), money[3]},
                {QStringLiteral("Vat "), money[4]},
                {QStringLiteral("Net"), money[5]}},
               {std::begin(money), std::end(money)});
    for (const QString &field : money)
        addTotal(field);

    cboReport = new QComboBox(this);
    cboReport->setObjectName(QStringLiteral("cboReport"));
    cboReport->addItems({QStringLiteral("Category"), QStringLiteral("Item"), QStringLiteral("Item Group")});
    cboDate = new QComboBox(this);
    cboDate->setObjectName(QStringLiteral("cboDate"));
    cboDate->addItems({QStringLiteral("BillDate"), QStringLiteral("KOT Date")});
    controlLine()->addWidget(new QLabel(QStringLiteral("Report"), this));
    controlLine()->addWidget(cboReport);
    controlLine()->addWidget(new QLabel(QStringLiteral("Date"), this));
    controlLine()->addWidget(cboDate);
    controlLine()->addStretch();
}

void IncomeSummaryDialog::showEvent(QShowEvent *event)
{
    // Both choices are reset before the base class handles the show, so every opening starts from
    // Category by BillDate.
    cboReport->setCurrentIndex(0);
    cboDate->setCurrentIndex(0);
    DateRangeReportForm::showEvent(event);
}

QString IncomeSummaryDialog::dateField() const
{
    // Only the exact text "KOT Date" selects kot_date; any other text, including BillDate, counts
    // by orddate.
    return cboDate->currentText() == QLatin1String("KOT Date") ? QStringLiteral("kot_date") : QStringLiteral("orddate");
}

void IncomeSummaryDialog::refresh()
{
    // The combo box index is passed as the report kind: 0 for category, 1 for item, 2 for item
    // group. The period comes from the form's date range.
    loadGrid(IncomeSummarySql(cboReport->currentIndex(), dateField()), BindReportPeriod);
}

void IncomeSummaryDialog::printReport(const QString &mode)
{
    // Any mode other than "Preview" does nothing here.
    if (mode == QLatin1String("Preview"))
        PrintIncomeSummary(mode, cboReport->currentIndex(), QStringLiteral("Income"), dateField());
}
