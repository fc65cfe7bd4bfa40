/*
 * Builds the list header that the list reports share, and the columns, totals and captions that
 * fit under it. build must run first: it sets the column header's height, and addColumns reads
 * that height to put each column title on the header's last line while laying the columns left to
 * right and returning their rectangles. addTotals takes those rectangles so each sum stands under
 * its column. captions supplies the texts for the label names that build creates.
 */
#include "layouts/ListHeader.h"

#include "core/Lookups.h"
#include "core/ReportPeriod.h"
#include "core/Session.h"
#include "platform/Database.h"

namespace {
// Height in millimetres of a header line, a column title and a list row.
const double RowHeight = 5;
// Between two columns; twice that after a column set right that is followed by one set
// left, whose texts would otherwise read as one ("Pax Dep Date").
const double ColumnGap = 2;

// The page less its margins in millimetres, read from whatever page layout is set at the moment of
// the call; this is why setLandscape has to come before build.
double contentWidth(const Report &report)
{
    return report.pageLayout().paintRect(QPageLayout::Millimeter).width();
}

// The column titles stand on the last line of the column header.
double titlesTop(const Report &report)
{
    // With no subtitles build sets the height to 36, which gives 30, the rule build draws above
    // the titles; with subtitles 42 gives 36.
    return report.columnHeader.height - RowHeight - 1;
}
} // namespace

namespace ListHeader {

void build(Report &report, const QString &title, const QStringList &subtitles)
{
    const double width = contentWidth(report);
    report.pageHeader.height = RowHeight;
    // Page number flush with the right edge: on a 277 mm landscape page it spans 217 to 277.
    report.pageHeader.addPageNumber(QStringLiteral("page"), {width - 60, 0, 60, RowHeight});

    // Subtitles take the line at 20, under the caption that ends at 19, and push the period down
    // by 6 mm.
    const double top = subtitles.isEmpty() ? 20 : 26; // the period's line
    // The titles come two lines below the period, which leaves room for the period's line and the
    // BS date's line: 20 + 10 = 30.
    const double titles = top + 2 * RowHeight;
    ReportBand &band = report.columnHeader;
    // One line for the titles and 1 mm for the lower rule: 30 + 5 + 1 = 36, which titlesTop turns
    // back into 30.
    band.height = titles + RowHeight + 1;
    ReportElement *company = band.addLabel(QStringLiteral("company1"), QString(), {0, 0, width, 7}, Qt::AlignHCenter);
    company->setBold();
    company->setPointSize(13);
    band.addLabel(QStringLiteral("address"), QString(), {0, 7, width, RowHeight}, Qt::AlignHCenter);
    ReportElement *caption = band.addLabel(QStringLiteral("caption"), title, {0, 13, width, 6}, Qt::AlignHCenter);
    caption->setBold();
    caption->setPointSize(11);
    // Subtitles share the width evenly; the empty case never reaches the division.
    const double slot = subtitles.isEmpty() ? 0 : width / subtitles.size();
    for (qsizetype i = 0; i < subtitles.size(); ++i)
        band.addLabel(subtitles[i], QString(), {i * slot, 20, slot, RowHeight}, Qt::AlignHCenter);
    // The period fills the left half; the AD date stands at the right of the same line, and the BS
    // date right under it.
    band.addLabel(QStringLiteral("init"), QString(), {0, top, width / 2, RowHeight});
    band.addLabel(QStringLiteral("adate"), QString(), {width / 2, top, width / 2, RowHeight}, Qt::AlignRight);
    band.addLabel(QStringLiteral("bdate"), QString(), {width / 2, top + RowHeight, width / 2, RowHeight},
                  Qt::AlignRight);
    // Rules above and below the column titles, the lower one 0.5 mm under the title line.
    band.addLine({0, titles, width, titles});
    band.addLine({0, titles + RowHeight + 0.5, width, titles + RowHeight + 0.5});
}

std::vector<QRectF> addColumns(Report &report, const std::vector<ListColumn> &columns)
{
    return addColumns(report, report.detail(), columns);
}

std::vector<QRectF> addColumns(Report &report, ReportBand &band, const std::vector<ListColumn> &columns)
{
    std::vector<QRectF> places;
    // Reads the column header's height, so build has to run before this.
    const double top = titlesTop(report);
    // Each field is one row high; the band's height is overwritten on every call.
    band.height = RowHeight;
    double x = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const ListColumn &c = columns[i];
        const QRectF place(x, 0, c.width, RowHeight);
        report.columnHeader.addLabel(c.titleName, c.title, place.translated(0, top), c.alignment)->setBold();
        band.addField(c.field, place, c.mask, c.alignment);
        places.push_back(place);
        // A right-set column followed by a left-set one gets a double gap. Example with widths 30
        // left, 20 right, 80 left and 20 right: the columns start at 0, 32, 56 and 138.
        const bool rightThenLeft =
            (c.alignment & Qt::AlignRight) && i + 1 < columns.size() && (columns[i + 1].alignment & Qt::AlignLeft);
        x += c.width + (rightThenLeft ? 2 * ColumnGap : ColumnGap);
    }
    // The places have top 0, in the band's own coordinates; the titles were put at the same x,
    // shifted down to the title line.
    return places;
}

void addTotals(Report &report, const std::vector<ListColumn> &columns, const std::vector<QRectF> &places,
               const QStringList &fields)
{
    addTotals(report, report.summary, QStringLiteral("Total :"), columns, places, fields, nullptr);
}

void addTotals(Report &report, ReportBand &band, const QString &caption, const std::vector<ListColumn> &columns,
               const std::vector<QRectF> &places, const QStringList &fields, const Query *source)
{
    // 7 mm: a rule at 0.5 and the sums one line high from 1 mm.
    band.height = RowHeight + 2;
    band.addLine({0, 0.5, contentWidth(report), 0.5});
    bool first = true;
    for (size_t i = 0; i < columns.size(); ++i) {
        // Fields match without case, so "Roomno" and "roomno" pick the same column; places must
        // hold an entry for each column index.
        if (!fields.contains(columns[i].field, Qt::CaseInsensitive))
            continue;
        const QRectF place = places[i].translated(0, 1);
        // The caption stands only before the first summed column, set right and ending one gap
        // short of it; if no column matches, the band holds only the rule.
        if (first)
            band.addLabel(QStringLiteral("total"), caption, {0, 1, place.left() - ColumnGap, RowHeight},
                          Qt::AlignRight);
        first = false;
        band.addSum(columns[i].field, place, columns[i].mask, source);
    }
}

namespace {
// Field names in the order of the titles in amountColumns; the two lists pair by index.
const QStringList AmountFields = {QStringLiteral("amount"),  QStringLiteral("discount"), QStringLiteral("total"),
                                  QStringLiteral("scharge"), QStringLiteral("vat"),      QStringLiteral("net")};
}

std::vector<ListColumn> amountColumns(double width)
{
    const QStringList titles = {QStringLiteral("Amount"),    QStringLiteral("Discount"), QStringLiteral("Total"),
                                QStringLiteral("S. Charge"), QStringLiteral("Vat"),      QStringLiteral("Net")};
    std::vector<ListColumn> columns;
    // Six columns of equal width, each set right in the money mask.
    for (qsizetype i = 0; i < titles.size(); ++i)
        columns.emplace_back(titles[i], AmountFields[i], width, QStringLiteral("###,##0.00"), Qt::AlignRight);
    return columns;
}

void addAmountTotals(Report &report, const std::vector<ListColumn> &columns, const std::vector<QRectF> &places)
{
    addTotals(report, columns, places, AmountFields);
}

void setLandscape(Report &report)
{
    // A4 across with 10 mm margins leaves contentWidth 277 mm.
    report.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
}

std::vector<std::pair<QString, QString>> captions(const QString &period)
{
    const Session &session = Session::current();
    // The headers are dated by the login's business date, not by the workstation's clock; adate
    // shows it in AD and bdate converts it to BS.
    const QDate today = session.loginDate;
    return {{QStringLiteral("company1"), session.firmName},
            {QStringLiteral("address"), session.companyAddress},
            {QStringLiteral("init"), period},
            {QStringLiteral("adate"), QStringLiteral("Date: ") + DbDate::toText(today)},
            {QStringLiteral("bdate"), AdToBsDate(today)}};
}

std::vector<std::pair<QString, QString>> periodCaptions()
{
    // The period text fills init; the other captions are those of captions.
    return captions(ReportPeriodText());
}

} // namespace ListHeader
