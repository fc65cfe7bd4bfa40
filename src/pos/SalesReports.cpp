#include "pos/SalesReports.h"

#include "core/ReportPeriod.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "layouts/IncomeSummaryLayout.h"
#include "layouts/ListHeader.h"
#include "layouts/SalesBookLayout.h"
#include "platform/Database.h"
#include "pos/InvoicePrinting.h"

#include <stdexcept>

namespace {

const QString PrintedInPeriod = QStringLiteral(" where a.printed=1 and a.ddate>=:fromdate and a.ddate<=:todate");

// The lines of the period by the date field; by the bill date only those of printed checks.
QString linesInPeriod(const QString &dateField)
{
    if (dateField != QLatin1String("orddate") && dateField != QLatin1String("kot_date"))
        throw std::invalid_argument("unknown date field " + dateField.toStdString());
    return QStringLiteral(" where  1=1 ") +
           (dateField == QLatin1String("orddate") ? QStringLiteral(" and c.printed=1 ") : QString()) +
           QStringLiteral(" and a.") + dateField + QStringLiteral(">=:fromdate and a.") + dateField +
           QStringLiteral("<=:todate");
}

} // namespace

QString SalesBookSql(const QString &condition, bool withSettled)
{
    return QStringLiteral(" select a.ddate, b.bs_date ,a.inv_no, a.roomno, a.guestid, c.guestname, a.amount, "
                          "a.discount, a.amount-a.discount as total, a.scharge, a.vat, "
                          "a.amount-a.discount+a.scharge+a.vat as net") +
           (withSettled ? QStringLiteral(", a.settled ") : QStringLiteral(" ")) +
           QStringLiteral(" from posbook a  left join calendar b on a.ddate=b.ad_date "
                          " left join register c on a.guestid=c.guestid ") +
           PrintedInPeriod + condition + QStringLiteral(" order by a.ddate, a.inv_no ");
}

void PrintSalesBook(const QString &mode, int sourceId, const QString &title)
{
    SalesBookLayout layout;
    layout.query.setText(SalesBookSql(sourceId > 0 ? QStringLiteral(" and a.sourceid=:sourceid") : QString(), false));
    BindReportPeriod(layout.query);
    layout.query.bind(QStringLiteral("sourceid"), sourceId);
    LayoutRun run;
    run.mode = mode;
    run.captions = ListHeader::periodCaptions();
    run.captions.emplace_back(QStringLiteral("sourcename"), title);
    RunLayout(layout, run);
}

void PreviewBillCopy(const QString &invNo)
{
    PrintInvoice(invNo, QStringLiteral("Preview"), Session::current().companyAddress, QStringLiteral("NO"));
}

QString IncomeSummarySql(int kind, const QString &dateField)
{
    static const QString keys[] = {QStringLiteral(" select null as itemid, ittype as particular, "),
                                   QStringLiteral(" select a.itemid, b.particular, "),
                                   QStringLiteral(" select b.grpid as  itemid, d.groupname as particular, ")};
    static const QString groups[] = {QStringLiteral(" group by b.ittype "),
                                     QStringLiteral(" group by a.itemid, b.particular "),
                                     QStringLiteral(" group by b.grpid, d.groupname ")};
    const int k = qBound(0, kind, 2);
    return keys[k] +
           QStringLiteral(" sum(a.qty) as qty, sum(a.qty*a.rate) as amount,  sum(a.discount) as discount, "
                          " sum( (a.qty*a.rate)-a.discount) as total,  Sum(a.scharge ) as scharge, "
                          " Sum( a.vat ) as vat ,  sum( (a.qty*a.rate)-a.discount + a.scharge + a.vat ) as Net "
                          " from pDetail a  left join pitem b on a.itemid=b.itemid "
                          " left join posbook c on a.inv_no=c.inv_no  left join itemgroup d on b.grpid=d.grpid ") +
           linesInPeriod(dateField) + groups[k];
}

void PrintIncomeSummary(const QString &mode, int kind, const QString &reportType, const QString &dateField)
{
    IncomeSummaryLayout layout;
    LayoutRun run;
    run.mode = mode;
    run.captions = {
        {QStringLiteral("reporton"), kind == 0 ? QStringLiteral("Categorywise") : QStringLiteral("Itemwise")},
        {QStringLiteral("dateon"), kind == 1 ? QStringLiteral("Settlement Date") : QStringLiteral("Order Date")}};
    if (reportType == QLatin1String("Income")) {
        layout.query.setText(IncomeSummarySql(kind, dateField));
    } else if (reportType == QLatin1String("Source") || reportType == QLatin1String("SourceLedger")) {
        const QString isnull = layout.query.connection().dialect().nullFunction();
        layout.query.setText(
            QStringLiteral(" select ") + isnull + QStringLiteral("(b.paymode,'CASH') AS PAYMODE , ") + isnull +
            QStringLiteral("( A.Sourceid , 0) AS ITEMID , ") + isnull +
            QStringLiteral(
                "( c.sourcenm ,'CASH' ) as PARTICULAR, sum(a.amount) as Amount, sum(a.discount) as Discount, "
                "sum(a.amount-a.discount) as total,  sum(a.scharge) as Scharge, sum(a.vat) as Vat, "
                "Sum(a.amount-a.discount+a.scharge+a.vat) as Net  from posbook a "
                " left join inhouse b on a.guestid=b.guestid  left join bsource c on A.sourceid=c.sourceid ") +
            PrintedInPeriod + QStringLiteral(" and a.sourceid>0 ") +
            QStringLiteral(" group by b.paymode, A.sourceid, c.sourcenm "));
        if (reportType == QLatin1String("Source")) {
            static const QString on[] = {QStringLiteral("Credit"), QStringLiteral("Cash"), QStringLiteral("All")};
            run.captions = {{QStringLiteral("dateon"), QString()},
                            {QStringLiteral("reporton"), on[qBound(0, kind, 2)]},
                            {QStringLiteral("caption"), QStringLiteral("Settlement Summary")},
                            {QStringLiteral("id"), QStringLiteral("Id")},
                            {QStringLiteral("particular"), QStringLiteral("Source Name")}};
        }
    } else {
        throw std::invalid_argument("unknown report type " + reportType.toStdString());
    }
    BindReportPeriod(layout.query);
    for (auto &caption : ListHeader::periodCaptions())
        run.captions.push_back(std::move(caption));
    RunLayout(layout, run);
}

void CancelInvoice(const QString &invNo)
{
    UpdateColumn(QStringLiteral("posbook"), ConnectionName::Main, QStringLiteral("amount"),
                 QStringLiteral("0, vat=0, scharge=0, discount=0 "), QStringLiteral("inv_no=") + SqlQuote(invNo));
    Database::connection(ConnectionName::Main).server().delpdetail(invNo);
}
