#include "pos/SalesReports.h"

#include "frame/ReportPeriod.h"
#include "frame/SqlRoutines.h"
#include "layouts/ListHeader.h"
#include "layouts/SalesBookLayout.h"
#include "platform/Database.h"

namespace {

const QString PrintedInPeriod = QStringLiteral(" where a.printed=1 and a.ddate>=:fromdate and a.ddate<=:todate");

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

QString SalesBookTotalsSql(const QString &condition)
{
    return QStringLiteral(" select  sum(a.amount) as amount,  sum(a.discount) as discount, "
                          "sum(a.amount-a.discount) as total,  Sum( scharge ) as scharge,  Sum( a.vat ) as vat , "
                          " sum( amount -  discount +  a.scharge    +  a.vat  ) as Net  from posbook a ") +
           PrintedInPeriod + condition;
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

void CancelInvoice(const QString &invNo)
{
    UpdateColumn(QStringLiteral("posbook"), ConnectionName::Main, QStringLiteral("amount"),
                 QStringLiteral("0, vat=0, scharge=0, discount=0 "), QStringLiteral("inv_no=") + SqlQuote(invNo));
    Database::connection(ConnectionName::Main).server().delpdetail(invNo);
}
