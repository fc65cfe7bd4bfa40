// The guest trail: the room-charged checks of guests still in house up to a day, what it
// leaves out, its total, its printed list and the way into the guest's sales book.

#include "GridText.h"
#include "ModalDriver.h"
#include "ReportText.h"
#include "TestEnv.h"
#include "core/SalesStatements.h"

#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "frame/CutoffDateDialog.h"
#include "frame/DateRangeDialog.h"
#include "frame/MenuCommands.h"
#include "platform/drawing/report/ReportLayout.h"
#include "pos/GuestTrailDialog.h"
#include "pos/PosCommands.h"
#include "pos/SalesBookDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

QDateTime day(int d)
{
    return QDateTime(QDate(2026, 12, d), QTime(0, 0));
}

// A printed check of 1000 + 10 per number, with 10 % service charge and 13 % VAT on that.
void addCheck(int serial, int d, bool settled, int guestid, int roomno, int sourceid)
{
    const double amount = 1000 + 10 * serial;
    SavePosBook({.fy = "A",
                 .firm = 1,
                 .invNo = QString("AHSP%1").arg(serial, 7, 10, QChar('0')),
                 .date = day(d),
                 .billTime = "10:00:00 AM",
                 .amount = amount,
                 .scharge = amount * 0.1,
                 .vat = amount * 1.1 * 0.13,
                 .userId = 1,
                 .printed = true,
                 .settled = settled,
                 .settledBy = settled ? 1 : 0,
                 .settledDate = settled ? day(d) : QDateTime(),
                 .guestId = guestid,
                 .roomNo = roomno,
                 .sourceId = sourceid});
}

// Guests 1 RAM (room 101) and 2 SITA (room 112) in house, 3 JOHN (room 102) checked out.
// Checks 1 and 2 (RAM) and 3 (SITA) are on the trail; 4 to 8 are not.
void addFixture()
{
    Transaction tx;
    execSql("insert into bsource values (101, 'TRAVEL CO')");
    execSql("insert into register (guestid, guestname) values (1, 'RAM'), (2, 'SITA'), (3, 'JOHN')");
    execSql("insert into inhouse (arrdate, guestid, roomno, depdate, checkout) values "
            "('2026/12/01', 1, 101, '2026/12/14', 0), ('2026/12/02', 2, 112, '2026/12/14', 0), "
            "('2026/12/01', 3, 102, '2026/12/08', 1)");
    addCheck(1, 2, true, 1, 101, 0);
    addCheck(2, 12, true, 1, 101, 0); // on the cut-off day
    addCheck(3, 5, true, 2, 112, 0);
    addCheck(4, 3, true, 0, 0, 0);     // settled in cash
    addCheck(5, 4, true, 1, 101, 101); // moved to a business source
    addCheck(6, 6, false, 1, 101, 0);  // not settled
    addCheck(7, 6, true, 3, 102, 0);   // the guest has checked out
    addCheck(8, 13, true, 1, 101, 0);  // after the cut-off day
    tx.commit();
}

// "&Upto Date" set to the session's cut-off day, in BS or AD.
void askCutoff(GuestTrailDialog &form, bool ad)
{
    whenModal([ad](QWidget *modal) {
        auto *cutoff = qobject_cast<CutoffDateDialog *>(modal);
        QVERIFY(cutoff);
        cutoff->cboDateType->setCurrentIndex(ad ? 1 : 0);
        cutoff->btnSet->click();
    });
    form.btnDateRange->click();
}

// Net of check n: (1000 + 10 n) * 1.1 * 1.13.
const QStringList TrailNets = {"1,255.43", "1,267.86", "1,280.29"};

} // namespace

class TestGuestTrail : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ReportOutput::setSink({}); }

    void listsTheOpenRoomChargesUpToTheDay()
    {
        TestEnv env;
        addFixture();
        CutoffDateDialog cutoff;
        DateRangeDialog range;
        GuestTrailDialog form(&cutoff, &range);
        form.show();
        QCOMPARE(form.btnDateRange->text(), QString("&Upto Date"));
        QCOMPARE(form.grid->model()->rowCount(), 0); // empty until the day is set

        askCutoff(form, false);
        QCOMPARE(form.txtUpto->text(), QString("2083/08/26"));
        // By date: checks 1 (the 2nd), 3 (the 5th) and 2 (the 12th).
        QCOMPARE(column(form.grid, "Net"), QStringList({TrailNets[0], TrailNets[2], TrailNets[1]}));
        QCOMPARE(column(form.grid, "Room No"), QStringList({"101", "112", "101"}));
        QCOMPARE(form.totalBox("total")->objectName(), QString("txtTotal"));
        QCOMPARE(form.totalBox("total")->text(), QString("3,803.58"));

        // An earlier day in AD: the check of the 12th drops out.
        Session::current().cutoffDate = QDate(2026, 12, 11);
        askCutoff(form, true);
        QCOMPARE(form.txtUpto->text(), QString("2026/12/11"));
        QCOMPARE(form.grid->model()->rowCount(), 2);
        QCOMPARE(form.totalBox("total")->text(), QString("2,535.72"));

        // Nothing up to a day before every check: an empty list and 0.00.
        Session::current().cutoffDate = QDate(2026, 12, 1);
        askCutoff(form, true);
        QCOMPARE(form.grid->model()->rowCount(), 0);
        QCOMPARE(form.totalBox("total")->text(), QString("0.00"));
        QVERIFY(env.prompts().shown.empty());
    }

    // A year holds far more room checks than the guests in house have: the trail reads the
    // stays still open first, then the checks of each guest.
    void startsFromTheGuestsInHouse()
    {
        TestEnv env;
        Query q;
        q.setText("explain query plan " + GuestTrailSql());
        q.open();
        QStringList plan;
        for (; !q.eof(); q.next())
            plan << q.str("detail");
        QVERIFY2(plan.value(0).contains("INDEX inhouse_checkout"), qPrintable(plan.join('\n')));
        QVERIFY2(plan.value(1).contains("INDEX posbook_guestid "), qPrintable(plan.join('\n')));
    }

    void printedTrail()
    {
        TestEnv env;
        addFixture();
        CutoffDateDialog cutoff;
        GuestTrailDialog form(&cutoff);
        form.show();
        QStringList pages;
        QStringList modes;
        ReportOutput::setSink([&](Report &report, const QString &mode) {
            pages = reportPages(report);
            modes << mode;
        });
        askCutoff(form, false);
        form.actPreview->trigger();
        form.actPrint->trigger();
        QCOMPARE(modes, QStringList({"Preview", "Print"}));
        QCOMPARE(pages.size(), 1);
        for (const char *text : {"Guest Trail", "Upto Date: 2083/08/26", "Page 1 of 1", "Guestname", "RAM", "SITA",
                                 "1,267.86", "3,803.58"})
            QVERIFY2(pages[0].contains(text), text);
        QVERIFY(!pages[0].contains("JOHN"));
    }

    // A double-click opens the sales book of the line's guest for the period asked.
    void doubleClickOpensTheGuestsSalesBook()
    {
        TestEnv env;
        addFixture();
        RegisterPosCommands();
        QString guestId, guestName;
        QStringList invoices;
        whenModal([&](QWidget *modal) {
            auto *trail = qobject_cast<GuestTrailDialog *>(modal);
            QVERIFY(trail);
            askCutoff(*trail, false);
            QVERIFY(trail->locate("guestname", "SITA"));
            whenModal([&](QWidget *modal) {
                auto *range = qobject_cast<DateRangeDialog *>(modal);
                QVERIFY(range);
                range->btnSet->click();
                whenModal([&](QWidget *modal) {
                    auto *book = qobject_cast<SalesBookDialog *>(modal);
                    QVERIFY(book);
                    guestId = book->txtGuestId->text();
                    guestName = book->txtGuestName->text();
                    invoices = column(book->grid, "Inv No");
                    book->close();
                    whenModal([](QWidget *modal) { static_cast<QDialog *>(modal)->close(); });
                });
            });
            emit trail->grid->doubleClicked(trail->grid->currentIndex());
        });
        CutoffDateDialog cutoff;
        DateRangeDialog range;
        QVERIFY(MenuCommands::run("_20", {nullptr, &range, &cutoff}));
        QCOMPARE(guestId, QString("2"));
        QCOMPARE(guestName, QString("SITA"));
        QCOMPARE(invoices, QStringList({"AHSP0000003"}));
    }
};

QTEST_MAIN(TestGuestTrail)
#include "tst_guesttrail.moc"
