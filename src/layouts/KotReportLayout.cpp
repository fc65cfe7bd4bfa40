#include "layouts/KotReportLayout.h"

#include "core/SqlRoutines.h"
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
    // One statement for the whole day, grouped here by number: a statement per number would
    // be run some two thousand times for a busy day. A number is its value, as check entry
    // compares it when it refuses a number used before: "015" is KOT 15.
    query.setText(QStringLiteral(" select b.bs_date, a.orddate, case when a.kot<>'' and a.kot not glob '*[^0-9]*' "
                                 "then cast(cast(a.kot as integer) as text) else a.kot end as kot, "
                                 "coalesce(a.type,'') as type, a.qty, a.particular, c.settled  from pdetail  a  "
                                 "left join calendar b on a.orddate=b.ad_date  left join posbook c on "
                                 "a.inv_no=c.inv_no  where a.orddate=") +
                  SqlDate(day) +
                  QStringLiteral(" order by CAST(a.kot AS INTEGER), 3, coalesce(a.type,'') COLLATE NOCASE, "
                                 "a.sn "));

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

    // A number and its type, compared as the database compares them: without case.
    ReportGroup *number = report.addGroup([](const ReportRow &r) {
        return (r.str(QStringLiteral("kot")) + QLatin1Char('\n') + r.str(QStringLiteral("type"))).toLower();
    });
    number->header.height = Row;
    number->header.addField(QStringLiteral("kot"), KotPlace)->setBold();
    number->header.addField(QStringLiteral("type"), TypePlace);

    ReportBand &line = report.detail();
    line.height = Row;
    line.addField(QStringLiteral("qty"), QtyPlace, QString(), Qt::AlignRight);
    line.addField(QStringLiteral("particular"), ParticularPlace);
    line.addExpression(
        QStringLiteral("settled"),
        [](const ReportRow &r) {
            return r.number(QStringLiteral("settled")) != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
        },
        SettledPlace);
}
