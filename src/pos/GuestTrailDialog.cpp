#include "pos/GuestTrailDialog.h"

#include "frame/Session.h"
#include "frame/SqlRoutines.h"
#include "layouts/GuestTrailLayout.h"
#include "layouts/ListHeader.h"
#include "pos/SalesBookDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Settled checks charged to a room, with no business source, of a guest whose stay is still
// open, dated up to the cut-off day.
QString trailFromWhere()
{
    return QStringLiteral(" from posbook a "
                          " left join register b on a.guestid=b.guestid "
                          " left join inhouse c on a.guestid=c.guestid "
                          " where a.settled=1 and a.roomno>0 "
                          " and a.sourceid=0 and c.checkout=0 and a.ddate<=") +
           SqlDate(Session::current().cutoffDate);
}

} // namespace

GuestTrailDialog::GuestTrailDialog(CutoffDateDialog *cutoffDate, DateRangeDialog *dateRange, QWidget *parent)
    : DateRangeReportForm(QStringLiteral("Guest Trail"), cutoffDate, dateRange, parent)
{
    setObjectName(QStringLiteral("GuestTrailDialog"));
    setColumns({{QStringLiteral("Room No"), QStringLiteral("roomno")},
                {QStringLiteral("Id"), QStringLiteral("guestid")},
                {QStringLiteral("Guest Name"), QStringLiteral("guestname")},
                {QStringLiteral("Net"), QStringLiteral("net")}},
               {QStringLiteral("net")});
    addTotal(QStringLiteral("total"));
    controlLine()->addStretch(); // the day's box keeps its size
}

void GuestTrailDialog::refresh()
{
    const QString fromWhere = trailFromWhere();
    const QString sql = QStringLiteral(" select a.guestid, a.roomno, b.guestname, "
                                       "a.amount-a.discount+a.scharge+a.vat as net ") +
                        fromWhere;
    loadGrid(sql, {});
    m_gridSql = sql;
    Query total;
    total.setText(QStringLiteral(" select sum(a.amount-a.discount+a.scharge+a.vat) as net ") + fromWhere);
    total.open();
    setTotal(QStringLiteral("total"), total.number(QStringLiteral("net")));
}

void GuestTrailDialog::printReport(const QString &mode)
{
    if (m_gridSql.isEmpty())
        return; // nothing listed yet, nothing to print
    LayoutRun run;
    run.sql = m_gridSql;
    run.mode = mode;
    run.captions = ListHeader::captions(QStringLiteral("Upto Date: ") + txtUpto->text());
    RunLayout<GuestTrailLayout>(run);
}

void GuestTrailDialog::openSalesBook()
{
    SalesBookDialog book(dateRange(), this);
    book.txtGuestId->setText(current(QStringLiteral("guestid")).toString());
    book.txtGuestName->setText(current(QStringLiteral("guestname")).toString());
    book.btnDateRange->click();
    book.exec();
}
