/*
 * Runs a layout that keeps its query in Query1 and its report in QuickRep1. RunLayout binds each
 * parameter with a typed bind chosen from the QVariant's type, opens the query, sets captions,
 * runs fill, prepares the report and delivers it. deliver uses the installed sink if there is one,
 * or else previews for "Preview" and prints for any other mode.
 */
#include "platform/report/ReportLayout.h"

#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QPrinter>

ReportLayout::ReportLayout(const QString &connectionName) : Query1(connectionName)
{
    // Query1 is built first in the initialiser list, so its address exists here.
    QuickRep1.setDataSet(&Query1);
}

namespace {
ReportOutput::Sink &sink()
{
    // A function-local static, built on first use and shared by setSink and deliver.
    static ReportOutput::Sink s;
    return s;
}
} // namespace

void RunLayout(ReportLayout &layout, const LayoutRun &run, const std::function<void()> &fill)
{
    if (!run.sql.isEmpty())
        layout.Query1.setText(run.sql);
    for (const auto &[name, value] : run.params) {
        // Null is checked first, so a null of any type binds as NULL. Bool comes before the qint64
        // test because a bool also converts to qint64. Strings are kept out of that test, so "5"
        // binds as text while an int 5 binds as 5.
        if (value.isNull())
            layout.Query1.bindNull(name);
        else if (value.typeId() == QMetaType::QDate)
            layout.Query1.bind(name, value.toDate());
        else if (value.typeId() == QMetaType::QDateTime)
            layout.Query1.bind(name, value.toDateTime());
        else if (value.typeId() == QMetaType::Double)
            layout.Query1.bind(name, value.toDouble());
        else if (value.typeId() == QMetaType::Bool)
            layout.Query1.bind(name, value.toBool());
        else if (value.canConvert<qint64>() && value.typeId() != QMetaType::QString)
            layout.Query1.bind(name, value.toLongLong());
        else
            layout.Query1.bind(name, value.toString());
    }
    layout.Query1.open();
    for (const auto &[name, caption] : run.captions)
        layout.QuickRep1.label(name).setCaption(caption);
    if (fill)
        fill();
    layout.QuickRep1.prepare();
    ReportOutput::deliver(layout.QuickRep1, run.mode);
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
    // An empty report opens no preview and no printer.
    if (report.pageCount() == 0)
        return; // an empty report prints nothing
    if (mode == QLatin1String("Preview")) {
        report.preview();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Only a fixed message is shown; print gives no reason here.
    if (!report.print(printer))
        Prompts::current().error(QCoreApplication::translate("Report", "The report could not be printed."));
}

} // namespace ReportOutput
