// The form the date-range reports share: the period asked and shown in its calendar, the
// grid and the totals of one refresh, the report menu and the way out.

#include "TestEnv.h"

#include "core/Lookups.h"
#include "core/Session.h"
#include "frame/DateRangeDialog.h"
#include "frame/DateRangeReportForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// Checks of a period, with their date and amount columns and the sums of both under the grid.
class CheckReport : public DateRangeReportForm {
public:
    // The date column names two fields, bs_date and ddate; the tests expect BS texts in it under a
    // BS period and AD texts under an AD one, while only the four titles are shown. Amount cells
    // reach the grid with thousands separators and two decimals, so 1234.5 shows as 1,234.50.
    explicit CheckReport(DateRangeDialog *range) : DateRangeReportForm(QStringLiteral("Checks"), range, nullptr)
    {
        setColumns({{"Date", "bs_date", "ddate"}, {"Inv No", "inv_no"}, {"Amount", "amount"}, {"Net", "net"}},
                   {"amount", "net"});
        // Each field gets its own total box, found again by totalBox with the field name; the
        // tests expect the amount box to be named txtAmount.
        for (const char *field : {"amount", "net"})
            addTotal(field);
    }
    // Public so that a test can swap in a failing statement before a refresh. The period is
    // inclusive at both ends, and ordering by date and then invoice fixes the row order the column
    // checks compare.
    QString sql = " select a.ddate, b.bs_date, a.inv_no, a.amount, a.amount+a.vat as net from posbook a "
                  " left join calendar b on a.ddate=b.ad_date where a.ddate>=:fromdate and a.ddate<=:todate "
                  " order by a.ddate, a.inv_no ";
    // Each mode printReport receives, in the order the menu actions fire.
    QStringList modes;
    // The inv_no of the grid's current row, noted each time gridKeyPressed runs.
    QStringList keys;
    int rowsHeldWhenRead = -1; // the rows the grid held when the last refresh began

protected:
    void refresh() override
    {
        // Counted before loadGrid, so a test can see whether the last period's rows were already
        // freed when the new read began.
        rowsHeldWhenRead = grid->model()->rowCount();
        // The bounds come from Session::current(), not from the form's text boxes, so a period
        // reaches the query only through what the dialog's Set left in the session.
        const auto period = [](Query &q) {
            q.bind("fromdate", Session::current().fromDate).bind("todate", Session::current().toDate);
        };
        loadGrid(sql, period);
    }
    void printReport(const QString &mode) override { modes << mode; }
    // Notes the current row before the grid acts on the key, and claims only F2.
    bool gridKeyPressed(QKeyEvent *event) override
    {
        keys << current("inv_no").toString();
        // Down is passed through and moves the row; F2 is claimed by the form.
        return event->key() == Qt::Key_F2;
    }
};

void addCheck(const QString &invNo, const QString &date, const QString &amount)
{
    // vat is always 1, so each row's net is its amount plus 1.
    execSql("insert into posbook (inv_no, ddate, amount, vat, printed) values ('" + invNo + "', '" + date + "', " +
            amount + ", 1, 1)");
}

// Sets the period in the dialog that "&Date Range" shows.
void choosePeriod(CheckReport &form, DateRangeDialog &range, bool ad, const QDate &from, const QDate &to)
{
    // The zero-delay timer runs the fill-in from the event loop the click below enters while
    // showing the dialog, so the fields are set in the open dialog before Set is pressed.
    QTimer::singleShot(0, [&range, ad, from, to] {
        // Index 1 picks AD and index 0 picks BS.
        range.cboDateType->setCurrentIndex(ad ? 1 : 0);
        range.dateFrom->setDate(from);
        range.dateTo->setDate(to);
        // Both calendars' texts are filled, so either date type finds its bounds whichever index
        // was chosen.
        range.txtFromBs->setText(AdToBsDate(from));
        range.txtToBs->setText(AdToBsDate(to));
        range.btnSet->click();
    });
    form.btnDateRange->click();
}

QStringList column(QTableView *grid, int visual)
{
    QStringList texts;
    // Mapping the visual position through the header reads the column the user sees at that place,
    // even if columns were moved.
    const int logical = grid->horizontalHeader()->logicalIndex(visual);
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts << grid->model()->index(row, logical).data().toString();
    return texts;
}

// The query yields more fields than the four titles, so the hidden ones are skipped and only the
// shown titles are returned, in screen order.
QStringList titles(QTableView *grid)
{
    QStringList shown;
    for (int visual = 0; visual < grid->model()->columnCount(); ++visual) {
        const int logical = grid->horizontalHeader()->logicalIndex(visual);
        if (!grid->isColumnHidden(logical))
            shown << grid->model()->headerData(logical, Qt::Horizontal).toString();
    }
    return shown;
}

} // namespace

class TestDateRangeReportForm : public QObject {
    Q_OBJECT

private slots:
    void periodGridAndTotalsInBothCalendars()
    {
        TestEnv env;
        addCheck("ASP0000001", "2026/12/01", "1234.5");
        addCheck("ASP0000002", "2026/12/01", "100");
        addCheck("ASP0000003", "2026/12/10", "999999.995");
        addCheck("ASP0000004", "2026/11/30", "7"); // before the period
        DateRangeDialog range;
        CheckReport form(&range);
        form.show();
        QCOMPARE(form.grid->model()->rowCount(), 0); // empty until the first refresh
        QCOMPARE(form.totalBox("amount")->text(), QString());

        // A BS period: the form's period boxes and the date column are expected in BS.
        choosePeriod(form, range, false, QDate(2026, 12, 1), QDate(2026, 12, 12));
        QCOMPARE(form.txtFrom->text(), QString("2083/08/15"));
        QCOMPARE(form.txtTo->text(), QString("2083/08/26"));
        QCOMPARE(titles(form.grid), QStringList({"Date", "Inv No", "Amount", "Net"}));
        QCOMPARE(column(form.grid, 0), QStringList({"2083/08/15", "2083/08/15", "2083/08/24"}));
        QCOMPARE(column(form.grid, 1), QStringList({"ASP0000001", "ASP0000002", "ASP0000003"}));
        // 999999.995 is rounded to two decimals and carries up to 1,000,000.00.
        QCOMPARE(column(form.grid, 2), QStringList({"1,234.50", "100.00", "1,000,000.00"}));
        QCOMPARE(form.totalBox("amount")->objectName(), QString("txtAmount"));
        // 1234.5 + 100 + 999999.995 = 1,001,334.495, shown as 1,001,334.50; the check from
        // 2026/11/30 is left out.
        QCOMPARE(form.totalBox("amount")->text(), QString("1,001,334.50"));
        // Net adds vat 1 to each of the three rows, so it is the amount total plus 3.
        QCOMPARE(form.totalBox("net")->text(), QString("1,001,337.50"));

        // The same period typed in AD: AD texts and the AD date column.
        choosePeriod(form, range, true, QDate(2026, 12, 1), QDate(2026, 12, 12));
        QCOMPARE(form.txtFrom->text(), QString("2026/12/01"));
        QCOMPARE(form.txtTo->text(), QString("2026/12/12"));
        QCOMPARE(titles(form.grid), QStringList({"Date", "Inv No", "Amount", "Net"}));
        QCOMPARE(column(form.grid, 0), QStringList({"2026/12/01", "2026/12/01", "2026/12/10"}));

        // A period without checks: an empty grid and 0.00.
        choosePeriod(form, range, true, QDate(2026, 12, 11), QDate(2026, 12, 12));
        QCOMPARE(form.grid->model()->rowCount(), 0);
        // A refresh with no rows shows 0.00, unlike the empty box before the first refresh.
        QCOMPARE(form.totalBox("amount")->text(), QString("0.00"));
        QCOMPARE(form.totalBox("net")->text(), QString("0.00"));
        QVERIFY(env.prompts().shown.empty());
    }

    void failedRefreshKeepsWhatWasShown()
    {
        TestEnv env;
        addCheck("ASP0000001", "2026/12/01", "50");
        DateRangeDialog range;
        CheckReport form(&range);
        form.show();
        choosePeriod(form, range, true, QDate(2026, 12, 1), QDate(2026, 12, 12));
        // The period stays the same; only the query fails.
        form.sql = "select nothing from nowhere";
        form.reload();
        QCOMPARE(env.prompts().shown.size(), size_t(1));
        QCOMPARE(env.prompts().shown.front().kind, QString("error"));
        // After a failed reload of the same period, the last rows and totals stay and a single
        // error is shown.
        QCOMPARE(column(form.grid, 1), QStringList({"ASP0000001"}));
        QCOMPARE(form.totalBox("amount")->text(), QString("50.00"));
    }

    // A period set again frees the rows of the last one before its own are read; when they
    // cannot be read, neither the last period's rows nor its totals stay under the new period.
    void aNewPeriodFreesTheLastPeriodsRowsFirst()
    {
        TestEnv env;
        addCheck("ASP0000001", "2026/12/01", "50");
        addCheck("ASP0000002", "2026/12/02", "60");
        DateRangeDialog range;
        CheckReport form(&range);
        form.show();
        choosePeriod(form, range, true, QDate(2026, 12, 1), QDate(2026, 12, 12));
        QCOMPARE(form.grid->model()->rowCount(), 2);
        choosePeriod(form, range, true, QDate(2026, 12, 2), QDate(2026, 12, 12));
        // Zero means the two rows of the first period were freed before the second read began.
        QCOMPARE(form.rowsHeldWhenRead, 0);
        QCOMPARE(column(form.grid, 1), QStringList({"ASP0000002"}));
        QCOMPARE(form.totalBox("amount")->text(), QString("60.00"));

        // Unlike a reload of the same period, a failing read under a new period leaves nothing
        // behind.
        form.sql = "select nothing from nowhere";
        choosePeriod(form, range, true, QDate(2026, 12, 1), QDate(2026, 12, 12));
        QCOMPARE(env.prompts().shown.size(), size_t(1));
        QCOMPARE(form.grid->model()->rowCount(), 0);
        // Empty, not 0.00: no total was made for the new period.
        QCOMPARE(form.totalBox("amount")->text(), QString());
    }

    // The title "Total" stands just left of the first total, however wide the form.
    void totalTitleStandsBesideTheTotals()
    {
        TestEnv env;
        DateRangeDialog range;
        CheckReport form(&range);
        form.resize(1200, 600);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QLabel *title = nullptr;
        for (QLabel *label : form.findChildren<QLabel *>())
            if (label->text() == "Total")
                title = label;
        QVERIFY(title);
        // The right edge of the title's text, not of the label, which may be wider than its text.
        const int textEnd = title->x() + title->fontMetrics().horizontalAdvance(title->text());
        const int gap = form.totalBox("amount")->x() - textEnd;
        // The gap must be positive and under 30 pixels; on failure the message shows its size.
        QVERIFY2(gap > 0 && gap < 30, qPrintable(QString::number(gap)));
    }

    void menuKeysAndTheWayOut()
    {
        TestEnv env;
        addCheck("ASP0000001", "2026/12/01", "50");
        addCheck("ASP0000002", "2026/12/02", "60");
        DateRangeDialog range;
        CheckReport form(&range);
        // There is no close button, so Escape is the way out.
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.grid, Qt::Key_F2); // an empty grid passes no key on
        QVERIFY(form.keys.isEmpty());

        choosePeriod(form, range, true, QDate(2026, 12, 1), QDate(2026, 12, 12));
        // Both actions end in printReport with their mode names.
        form.actPreview->trigger();
        form.actPrint->trigger();
        QCOMPARE(form.modes, QStringList({"Preview", "Print"}));
        form.grid->setFocus();
        // Down is noted with the first row still current (ASP0000001) and then moves the grid; F2
        // then notes ASP0000002.
        QTest::keyClick(form.grid, Qt::Key_Down);
        QTest::keyClick(form.grid, Qt::Key_F2);
        QCOMPARE(form.keys, QStringList({"ASP0000001", "ASP0000002"}));
        QCOMPARE(form.current("inv_no").toString(), QString("ASP0000002"));

        // Escape in the grid hides the form.
        QTest::keyClick(form.grid, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(TestDateRangeReportForm)
#include "tst_daterangereportform.moc"
