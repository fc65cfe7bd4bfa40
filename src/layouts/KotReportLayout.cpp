#include "layouts/KotReportLayout.h"

#include "frame/SqlRoutines.h"
#include "layouts/ListHeader.h"

namespace {
const double Row = 5;
const double TitleRow = 30; // the column-title row of the list header
const QRectF KotPlace(0, 0, 25, Row);
const QRectF TypePlace(26, 0, 15, Row);
const QRectF QtyPlace(42, 0, 18, Row);
const QRectF ParticularPlace(64, 0, 90, Row);
const QRectF SettledPlace(156, 0, 20, Row);
} // namespace

KotReportLayout::KotReportLayout(const QDate &day)
{
    query.setText(QStringLiteral(" select b.bs_date, a.orddate  from pdetail  a  left join calendar b on "
                                 "a.orddate=b.ad_date  where a.orddate=") +
                  SqlDate(day) + QStringLiteral(" group by b.bs_date, a.orddate  order by  a.orddate "));
    kots.setText(QStringLiteral(" select a.orddate, a.kot, coalesce(a.type,'') as type  from pdetail  a  where "
                                "a.orddate=:orddate  group by a.orddate, a.kot, coalesce(a.type,'') "
                                " order by CAST(a.kot AS INTEGER), a.kot, coalesce(a.type,'') "));
    lines.setText(QStringLiteral(" select a.inv_no, c.bs_date, a.orddate, a.kot,  b.roomno, a.itemid, a.particular, "
                                 "a.qty, b.settled  from pdetail  a  left join posbook b on a.inv_no=b.inv_no "
                                 " left join calendar c on a.orddate=c.ad_date  where a.orddate=:orddate and "
                                 "a.kot=:kot and coalesce(a.type,'')=:type  order by a.sn "));

    report.printIfEmpty = true;
    ListHeader::build(report, QStringLiteral("KOT Report"));
    ReportBand &head = report.columnHeader;
    head.addLabel(QString(), QStringLiteral("KOT"), KotPlace.translated(0, TitleRow))->setBold();
    head.addLabel(QString(), QStringLiteral("QTY"), QtyPlace.translated(0, TitleRow), Qt::AlignRight)->setBold();
    head.addLabel(QString(), QStringLiteral("Particular"), ParticularPlace.translated(0, TitleRow))->setBold();
    head.addLabel(QString(), QStringLiteral("Settled"), SettledPlace.translated(0, TitleRow))->setBold();

    ReportGroup *dayGroup = report.addGroup(QStringLiteral("bs_date"));
    dayGroup->header.height = Row + 1;
    dayGroup->header.addField(QStringLiteral("bs_date"), {0, 0, 40, Row})->setBold();
    dayGroup->header.addField(QStringLiteral("orddate"), {42, 0, 40, Row});

    ReportSubDetail *numbers = report.addSubDetail(kots, {QStringLiteral("orddate")});
    numbers->detail.height = Row;
    numbers->detail.addField(QStringLiteral("kot"), KotPlace)->setBold();
    numbers->detail.addField(QStringLiteral("type"), TypePlace);

    ReportSubDetail *items =
        numbers->addSubDetail(lines, {QStringLiteral("orddate"), QStringLiteral("kot"), QStringLiteral("type")});
    items->detail.height = Row;
    items->detail.addField(QStringLiteral("qty"), QtyPlace, QString(), Qt::AlignRight);
    items->detail.addField(QStringLiteral("particular"), ParticularPlace);
    items->detail.addExpression(
        QStringLiteral("settled"),
        [](const ReportRow &r) {
            return r.number(QStringLiteral("settled")) != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
        },
        SettledPlace);
}
