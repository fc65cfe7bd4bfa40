#include "pos/GuestTrailDialog.h"

#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "layouts/GuestTrailLayout.h"
#include "layouts/ListHeader.h"
#include "pos/SalesBookDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

QString GuestTrailSql()
{
    // The stays still open lead (a cross join keeps that order on the embedded engine): a
    // year holds many times more room checks than the guests in house have.
    return QStringLiteral(" select a.guestid, a.roomno, b.guestname, a.amount-a.discount+a.scharge+a.vat as net "
                          " from inhouse c cross join posbook a "
                          " left join register b on a.guestid=b.guestid "
                          " where a.guestid=c.guestid and c.checkout=0 "
                          " and a.settled=1 and a.roomno>0 and a.sourceid=0 and a.ddate<=") +
           SqlDate(Session::current().cutoffDate) + QStringLiteral(" order by a.ddate, a.inv_no ");
}

GuestTrailDialog::GuestTrailDialog(CutoffDateDialog *cutoffDate, DateRangeDialog *dateRange, QWidget *parent)
    : DateRangeReportForm(QStringLiteral("Guest Trail"), cutoffDate, dateRange, parent)
{
    setObjectName(QStringLiteral("GuestTrailDialog"));
    setColumns({{QStringLiteral("Room No"), QStringLiteral("roomno")},
                {QStringLiteral("Id"), QStringLiteral("guestid")},
                {QStringLiteral("Guest Name"), QStringLiteral("guestname")},
                {QStringLiteral("Net"), QStringLiteral("net")}},
               {QStringLiteral("net")});
    addTotal(QStringLiteral("total"), QString(), QStringLiteral("net"));
    controlLine()->addStretch(); // the day's box keeps its size
}

void GuestTrailDialog::refresh()
{
    const QString sql = GuestTrailSql();
    loadGrid(sql, {});
    m_gridSql = sql;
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
