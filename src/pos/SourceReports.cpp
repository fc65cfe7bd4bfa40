#include "pos/SourceReports.h"

#include "core/ReportPeriod.h"
#include "core/SourceStatements.h"
#include "layouts/ListHeader.h"
#include "layouts/SourceSalesBookLayout.h"

// Fills the source sales book's two queries, the main one from SourceGroupsSql and the checks from
// SourceChecksSql(true), each bound to the report period. The book is run in the given mode with
// title as the "sourcename" caption.
void PrintSourceSalesBook(const QString &mode, const QString &title)
{
    SourceSalesBookLayout layout;
    layout.query.setText(SourceGroupsSql());
    BindReportPeriod(layout.query);
    layout.checks.setText(SourceChecksSql(true));
    BindReportPeriod(layout.checks);
    LayoutRun run;
    run.mode = mode;
    run.captions = ListHeader::periodCaptions();
    run.captions.emplace_back(QStringLiteral("sourcename"), title);
    RunLayout(layout, run);
}
