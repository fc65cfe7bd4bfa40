#pragma once
// The header the list reports share: company name, address, title, period, the business
// date in AD and BS, and "Page N of M", printed on every page above the column titles.
// Its labels are company1, address, caption, init (the period), adate, bdate and page.

#include "platform/report/Report.h"

#include <QRectF>
#include <QString>
#include <utility>
#include <vector>

struct ListColumn {
    ListColumn(const QString &title, const QString &field, double width, const QString &mask = QString(),
               Qt::Alignment alignment = Qt::AlignLeft)
        : title(title), field(field), width(width), mask(mask), alignment(alignment)
    {
    }
    QString title;
    QString field;
    double width; // millimetres
    QString mask; // "###,##0.00" for amounts
    Qt::Alignment alignment = Qt::AlignLeft;
};

namespace ListHeader {

// Adds the header to the page header and column header bands of report.
void build(Report &report, const QString &title);

// Adds the column titles under the header and one field per column to the detail band (or
// to `detail`, the band of a sub-detail); returns each column's place, so that totals in
// the summary can stand under their column.
std::vector<QRectF> addColumns(Report &report, const std::vector<ListColumn> &columns, ReportBand *detail = nullptr);

// The captions of the session: company1 = the firm's name, address = the company's,
// adate = "Date: " + the business date, bdate = its BS date, init = period.
std::vector<std::pair<QString, QString>> captions(const QString &period = QString());

} // namespace ListHeader
