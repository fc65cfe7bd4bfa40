/*
 * Wires the Cash Receipt list form to its query and to the Cash Register print layout. The
 * constructor declares the grid's columns and a running total of the amount column. refresh fills
 * the grid from CashReceiptsSql with the report period bound on the main connection. printReport
 * sends the same SQL, bound the same way, through CashRegisterLayout, so the printout and the grid
 * draw on one query and one period.
 */
#include "pos/CashRegisterDialog.h"

#include "core/ReportPeriod.h"
#include "core/SalesStatements.h"
#include "layouts/CashRegisterLayout.h"
#include "layouts/ListHeader.h"

CashRegisterDialog::CashRegisterDialog(DateRangeDialog *dateRange, QWidget *parent)
    : DateRangeReportForm(QStringLiteral("Cash Receipt"), dateRange, parent)
{
    setObjectName(QStringLiteral("CashRegisterDialog"));
    setColumns({{QStringLiteral("Date"), QStringLiteral("bs_date"), QStringLiteral("ddate")},
                {QStringLiteral("R No."), QStringLiteral("r_no")},
                {QStringLiteral("Roomno"), QStringLiteral("roomno")},
                {QStringLiteral("Guest Id"), QStringLiteral("guestid")},
                {QStringLiteral("Amount"), QStringLiteral("amount")},
                {QStringLiteral("Inv No."), QStringLiteral("inv_no")},
                {QStringLiteral("R Type"), QStringLiteral("r_type")},
                {QStringLiteral("User"), QStringLiteral("username")}},
               {QStringLiteral("amount")});
    addTotal(QStringLiteral("amount"), QStringLiteral("Amount"));
}

void CashRegisterDialog::refresh()
{
    loadGrid(CashReceiptsSql(), BindReportPeriod, ConnectionName::Main);
}

void CashRegisterDialog::printReport(const QString &mode)
{
    // Makes sure the grid has been filled at least once before the printout is built.
    loadIfNeverLoaded();
    CashRegisterLayout layout;
    layout.query.setText(CashReceiptsSql());
    BindReportPeriod(layout.query);
    LayoutRun run;
    run.mode = mode;
    run.captions = ListHeader::periodCaptions();
    RunLayout(layout, run);
}
