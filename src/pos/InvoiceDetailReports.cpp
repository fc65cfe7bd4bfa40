/*
 * Builds the invoice detail's print runs. Each routine sets a layout's statement, binds the form's
 * report period, fills the header captions and runs the layout. The line and item reports also
 * bind a "printed" flag and take their statement's rule of lines from `allLines`.
 */
#include "pos/InvoiceDetailReports.h"

#include "core/InvoiceDetailStatements.h"
#include "core/ReportPeriod.h"
#include "layouts/InvoiceDetailLayout.h"
#include "layouts/ItemSummaryLayout.h"
#include "layouts/LineDetailLayout.h"
#include "layouts/ListHeader.h"

namespace {

void previewLines(ReportLayout &layout, bool printed, const QString &title)
{
    // Both the period and "printed" are bound on each call, so every statement used here must take
    // those parameters.
    BindReportPeriod(layout.query);
    layout.query.bind(QStringLiteral("printed"), printed);
    LayoutRun run;
    run.captions = ListHeader::periodCaptions();
    // An empty title adds no caption, so the item summary keeps the layout's own heading.
    if (!title.isEmpty())
        run.captions.emplace_back(QStringLiteral("caption"), title);
    RunLayout(layout, run);
}

} // namespace

void PrintInvoiceDetail(const QString &mode)
{
    InvoiceDetailLayout layout;
    layout.query.setText(InvoiceDetailSql());
    BindReportPeriod(layout.query);
    LayoutRun run;
    run.mode = mode;
    run.captions = ListHeader::periodCaptions();
    RunLayout(layout, run);
}

void InvoiceDetailReport(bool printed, bool allLines)
{
    LineDetailLayout layout;
    layout.query.setText(LineDetailSql(allLines));
    // `allLines` decides first. (false, true) and even (true, true) give "KOT Detail"; with
    // `allLines` false, `printed` chooses between the other two titles.
    previewLines(layout, printed,
                 allLines  ? QStringLiteral("KOT Detail")
                 : printed ? QStringLiteral("Invoice Detail")
                           : QStringLiteral("Invoice Detail Not Printed"));
}

void ItemSummaryReport(bool printed, bool allLines)
{
    ItemSummaryLayout layout;
    layout.query.setText(ItemSummarySql(allLines));
    // The item summary is run without a title caption.
    previewLines(layout, printed, QString());
}
