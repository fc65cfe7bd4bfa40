#pragma once
// A report layout is a class of its own that only builds its bands: it holds the report
// and the query that feeds it (some layouts add queries for sub-details).
// RunLayout is the one run every print routine goes through: create the layout, point its
// query at the connection with its SQL text and parameters and open it, set the header
// captions, prepare (which writes the page count), preview or print, release.

#include "platform/Database.h"
#include "platform/drawing/report/Report.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

class ReportLayout {
public:
    explicit ReportLayout(const QString &connectionName = ConnectionName::Main);
    virtual ~ReportLayout() = default;
    ReportLayout(const ReportLayout &) = delete;
    ReportLayout &operator=(const ReportLayout &) = delete;

    Query query;
    Report report;
};

struct LayoutRun {
    QString sql;                                       // empty: the layout's own SQL text
    std::vector<std::pair<QString, QVariant>> params;  // :name and value
    std::vector<std::pair<QString, QString>> captions; // element name and its caption
    QString mode = QStringLiteral("Preview");          // "Preview" previews; anything else prints
};

// Steps 2 to 5 on a layout the caller created; fill (optional) runs after the query is
// open and the captions are set, for captions that come from the rows or for opening
// the queries of sub-details.
void RunLayout(ReportLayout &layout, const LayoutRun &run, const std::function<void()> &fill = {});

template <class Layout> void RunLayout(const LayoutRun &run, const std::function<void(Layout &)> &fill = {})
{
    Layout layout;
    RunLayout(layout, run, [&] {
        if (fill)
            fill(layout);
    });
}

// Where prepared reports go instead of the preview window or the printer (tests).
namespace ReportOutput {
using Sink = std::function<void(Report &report, const QString &mode)>;
void setSink(Sink sink); // an empty sink restores the preview window and the printer
void deliver(Report &report, const QString &mode);
} // namespace ReportOutput
