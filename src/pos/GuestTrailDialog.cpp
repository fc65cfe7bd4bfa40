/*
 * Lists the checks charged to in-house guests' rooms up to a day, with their total. The statement
 * that filled the grid is kept so that printing runs the same one. A double-click opens the sales
 * book for the guest of that line.
 */
#include "pos/GuestTrailDialog.h"

#include "core/SalesStatements.h"
#include "layouts/GuestTrailLayout.h"
#include "layouts/ListHeader.h"
#include "pos/SalesBookDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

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
    // GuestTrailSql is bound to nothing here, so the statement is stored as loaded and reused
    // unchanged by `printReport`.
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
    // The header caption takes the day as typed in the form's box.
    run.captions = ListHeader::captions(QStringLiteral("Upto Date: ") + txtUpto->text());
    RunLayout<GuestTrailLayout>(run);
}

void GuestTrailDialog::openSalesBook()
{
    SalesBookDialog book(dateRange(), this);
    // The guest is filled in before the period is asked, so the range chosen by the click applies
    // to this guest's book.
    book.txtGuestId->setText(current(QStringLiteral("guestid")).toString());
    book.txtGuestName->setText(current(QStringLiteral("guestname")).toString());
    book.btnDateRange->click();
    book.exec();
}
