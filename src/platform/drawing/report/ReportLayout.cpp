/*
 * Runs a layout from query to output: RunLayout sets the query's SQL and parameters, opens it,
 * sets the captions, runs the caller's fill step, prepares the report and passes it to deliver.
 * deliver sends the report to the installed sink if there is one, or else to the preview window or
 * the printer.
 */
#include "platform/drawing/report/ReportLayout.h"

#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QPrinter>

ReportLayout::ReportLayout(const QString &connectionName) : query(connectionName)
{
    // query is declared before report, so it already exists when its address is handed over here.
    report.setDataSet(&query);
}

namespace {
ReportOutput::Sink &sink()
{
    // A function-local static, built on first use, so setSink and deliver always share one sink.
    static ReportOutput::Sink s;
    return s;
}
} // namespace

void RunLayout(ReportLayout &layout, const LayoutRun &run, const std::function<void()> &fill)
{
    if (!run.sql.isEmpty())
        layout.query.setText(run.sql);
    for (const auto &[name, value] : run.params)
        layout.query.bindValue(name, value);
    layout.query.open();
    for (const auto &[name, caption] : run.captions)
        layout.report.label(name).setCaption(caption);
    if (fill)
        fill();
    layout.report.prepare();
    ReportOutput::deliver(layout.report, run.mode);
}

namespace ReportOutput {

void setSink(Sink s)
{
    sink() = std::move(s);
}

void deliver(Report &report, const QString &mode)
{
    if (sink()) {
        sink()(report, mode);
        return;
    }
    if (report.pageCount() == 0)
        return; // an empty report prints nothing
    if (mode == QLatin1String("Preview")) {
        report.preview();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QString failure;
    if (!report.print(printer, &failure))
        Prompts::current().error(
            failure.isEmpty() ? QCoreApplication::translate("Report", "The report could not be printed.") : failure);
}

} // namespace ReportOutput
