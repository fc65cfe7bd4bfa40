#pragma once
// The header the list reports share: company name, address, title, period, the business
// date in AD and BS, and "Page N of M", printed on every page above the column titles.
// Its labels are company1, address, caption, init (the period), adate, bdate and page;
// a report may add a line of its own labels under the title.

#include "platform/drawing/report/Report.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

struct ListColumn {
    ListColumn(const QString &title, const QString &field, double width, const QString &mask = QString(),
               Qt::Alignment alignment = Qt::AlignLeft, const QString &titleName = QString())
        : title(title), field(field), width(width), mask(mask), alignment(alignment), titleName(titleName)
    {
    }
    QString title;
    QString field;
    double width; // millimetres
    QString mask; // "###,##0.00" for amounts
    Qt::Alignment alignment = Qt::AlignLeft;
    QString titleName; // the title label's name, for a report that sets the title at run time
};

namespace ListHeader {

// Adds the header to the page header and column header bands of report. subtitles names
// the labels of a line under the title, side by side, empty until their captions are set.
void build(Report &report, const QString &title, const QStringList &subtitles = {});

// Adds the column titles under the header and one field per column to the detail band;
// returns each column's place, so that totals in the summary can stand under their column.
std::vector<QRectF> addColumns(Report &report, const std::vector<ListColumn> &columns);
// The same with the fields in band, the rows of a sub-detail.
std::vector<QRectF> addColumns(Report &report, ReportBand &band, const std::vector<ListColumn> &columns);

// A summary line: "Total :" and under each of the named columns its sum, in the column's mask.
void addTotals(Report &report, const std::vector<ListColumn> &columns, const std::vector<QRectF> &places,
               const QStringList &fields);
// A line of sums in band (a group or sub-detail footer, or the summary): caption and the sums
// of the rows of source (null: the report's own rows).
void addTotals(Report &report, ReportBand &band, const QString &caption, const std::vector<ListColumn> &columns,
               const std::vector<QRectF> &places, const QStringList &fields, const Query *source);

// The six amount columns of the sales reports, each width wide: "Amount", "Discount", "Total",
// "S. Charge", "Vat" and "Net" (amount, discount, total, scharge, vat, net) in "###,##0.00".
std::vector<ListColumn> amountColumns(double width);
// addTotals over those six.
void addAmountTotals(Report &report, const std::vector<ListColumn> &columns, const std::vector<QRectF> &places);

// A4 across, for the reports with many amount columns (before build: the header spans the page).
void setLandscape(Report &report);

// The captions of the session: company1 = the firm's name, address = the company's,
// adate = "Date: " + the business date, bdate = its BS date, init = period.
std::vector<std::pair<QString, QString>> captions(const QString &period = QString());
// The captions of a report of the session's period: init = "From: " + its first day + " To "
// + its last, in the calendar the period was typed in.
std::vector<std::pair<QString, QString>> periodCaptions();

} // namespace ListHeader
