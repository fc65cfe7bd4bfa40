#include "layouts/ListHeader.h"

#include "frame/Lookups.h"
#include "frame/Session.h"
#include "platform/Database.h"

namespace {
const double TitlesTop = 30;
const double RowHeight = 5;

double contentWidth(const Report &report)
{
    return report.pageLayout().paintRect(QPageLayout::Millimeter).width();
}
} // namespace

namespace ListHeader {

void build(Report &report, const QString &title)
{
    const double width = contentWidth(report);
    report.pageHeader.height = RowHeight;
    report.pageHeader.addPageNumber(QStringLiteral("page"), {width - 60, 0, 60, RowHeight});

    ReportBand &band = report.columnHeader;
    band.height = TitlesTop + RowHeight + 1;
    ReportElement *company = band.addLabel(QStringLiteral("company1"), QString(), {0, 0, width, 7}, Qt::AlignHCenter);
    company->setBold();
    company->setPointSize(13);
    band.addLabel(QStringLiteral("address"), QString(), {0, 7, width, RowHeight}, Qt::AlignHCenter);
    ReportElement *caption = band.addLabel(QStringLiteral("caption"), title, {0, 13, width, 6}, Qt::AlignHCenter);
    caption->setBold();
    caption->setPointSize(11);
    band.addLabel(QStringLiteral("init"), QString(), {0, 20, width / 2, RowHeight});
    band.addLabel(QStringLiteral("adate"), QString(), {width / 2, 20, width / 2, RowHeight}, Qt::AlignRight);
    band.addLabel(QStringLiteral("bdate"), QString(), {width / 2, 25, width / 2, RowHeight}, Qt::AlignRight);
    band.addLine({0, TitlesTop, width, TitlesTop});
    band.addLine({0, TitlesTop + RowHeight + 0.5, width, TitlesTop + RowHeight + 0.5});
}

std::vector<QRectF> addColumns(Report &report, const std::vector<ListColumn> &columns, ReportBand *detailBand)
{
    std::vector<QRectF> places;
    ReportBand &detail = detailBand ? *detailBand : report.detail();
    detail.height = RowHeight;
    double x = 0;
    for (const ListColumn &c : columns) {
        const QRectF place(x, 0, c.width, RowHeight);
        report.columnHeader.addLabel(QString(), c.title, place.translated(0, TitlesTop), c.alignment)->setBold();
        detail.addField(c.field, place, c.mask, c.alignment);
        places.push_back(place);
        x += c.width + 1;
    }
    return places;
}

std::vector<std::pair<QString, QString>> captions(const QString &period)
{
    const Session &session = Session::current();
    const QDate today = session.loginDate;
    return {{QStringLiteral("company1"), session.firmName},
            {QStringLiteral("address"), session.companyAddress},
            {QStringLiteral("init"), period},
            {QStringLiteral("adate"), QStringLiteral("Date: ") + DbDate::toText(today)},
            {QStringLiteral("bdate"), AdToBsDate(today)}};
}

} // namespace ListHeader
