/*
 * Tests the display-check dialog against checks posted straight into the database. saveCheck posts
 * each check under a chosen business day. The tests then read back the dialog's checks grid and
 * lines grid, and take a row's colour from a grab of the viewport. kotReport runs an action with a
 * report sink installed, so the KOT report comes back as page text instead of being printed. Every
 * test builds its own TestEnv before addItems or saveCheck, since those write into the
 * environment's database.
 */
#include "ModalDriver.h"
#include "ReportText.h"
#include "TestEnv.h"

#include "core/PosCheck.h"
#include "core/Session.h"
#include "frame/CutoffDateDialog.h"
#include "frame/MasterGrid.h"
#include "platform/Database.h"
#include "platform/drawing/report/ReportLayout.h"
#include "pos/DisplayCheckDialog.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace {

// Item 101 at rate 100 and item 102 at rate 5; saveCheck picks its line rates to match these two.
void addItems()
{
    execSql("insert into pitem (itemid, ittype, particular, rate, vat, scharge) values (101, 'FOOD', 'SOUP', 100, 0, "
            "0)");
    execSql("insert into pitem (itemid, ittype, particular, rate, vat, scharge) values (102, 'BEVERAGE', 'TEA', 5, 0, "
            "0)");
}

// One check line as a test gives it.
struct Line {
    int item;
    QString particular;
    // The KOT number is kept as text, so "010" and "10" post as different strings and the report
    // must merge them by value.
    QString kot;
    QString type;
};

// A check of the table ordered on the day, open or printed; with a guest, a check of the
// guest's room (table is the room number).
QString saveCheck(const QString &table, const QDate &day, const QList<Line> &lines, bool printed, int guestId = 0)
{
    // The check is posted with loginDate set to the given day, and the business date is put back
    // afterwards, so later checks and the dialog still see the real day.
    const QDate businessDate = Session::current().loginDate;
    Session::current().loginDate = day;
    PosCheck check;
    check.tableNo = table;
    // A positive guest id makes it a room check; the default 0 leaves a table check.
    check.room = guestId > 0;
    check.guestId = guestId;
    // Every line has qty 1, so a check's amount is the sum of its rates: two TEA lines give 5 + 5
    // = 10, the net expected for the bill.
    for (const Line &l : lines)
        check.addLine({.itemNo = l.item,
                       .qty = 1,
                       .rate = l.item == 101 ? 100.0 : 5.0,
                       .particular = l.particular,
                       .kot = l.kot,
                       .type = l.type});
    // Posting runs inside a transaction committed before returning, so the dialog built afterwards
    // reads the check.
    Transaction t;
    const QString number = check.post(printed);
    t.commit();
    Session::current().loginDate = businessDate;
    return number;
}

// Samples the pixel two pixels inside the top-left corner of the row's inv_no cell, which keeps
// clear of the grid lines. The grab only paints once the window is exposed, hence the show and
// wait before it is called.
QColor background(MasterGrid *grid, int row)
{
    const QImage image = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->rows()->index(row, grid->rows()->fieldIndex("inv_no")));
    return image.pixelColor(cell.left() + 2, cell.top() + 2);
}

// Each report reaching the sink replaces pages with its text. The sink is cleared before returning
// so no later report writes into this local list. Pages are joined by form feeds, and the result
// is empty if run produced no report.
QString kotReport(const std::function<void()> &run)
{
    QStringList pages;
    ReportOutput::setSink([&](Report &report, const QString &) { pages = reportPages(report); });
    run();
    ReportOutput::setSink({});
    return pages.join('\f');
}

} // namespace

class TestDisplayCheck : public QObject {
    Q_OBJECT

private slots:
    // Every unsettled check of every firm by table, the unprinted ones in yellow; the
    // lines follow the selection.
    void listsOpenChecksAndTheirLines()
    {
        TestEnv env;
        addItems();
        const QDate today = Session::current().loginDate;
        // Of these four checks the settled one must drop out, while the other firm's open check
        // stays listed, giving three rows.
        const QString open1 = saveCheck("1", today, {{101, "SOUP", "1", "KOT"}}, false);
        const QString bill = saveCheck("2", today, {{102, "TEA", "2", "BOT"}, {102, "TEA", "2", "BOT"}}, true);
        const QString settled = saveCheck("4", today, {{102, "TEA", "3", "BOT"}}, true);
        execSql("update posbook set settled=1 where inv_no='" + settled + "'");
        const QString otherFirm = saveCheck("3", today, {{101, "SOUP", "4", "KOT"}}, false);
        execSql("update posbook set firm=2 where inv_no='" + otherFirm + "'");

        DisplayCheckDialog display(nullptr);
        display.show();
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        QCOMPARE(display.gridChecks->rows()->rowCount(), 3);
        QCOMPARE(display.gridChecks->rows()->valueAt(0, "inv_no").toString(), open1);
        QCOMPARE(display.gridChecks->rows()->valueAt(1, "inv_no").toString(), bill);
        QCOMPARE(display.gridChecks->rows()->valueAt(2, "inv_no").toString(), otherFirm);
        QCOMPARE(display.gridChecks->rows()->valueAt(1, "net").toDouble(), 10.0);
        QCOMPARE(display.gridChecks->model()
                     ->headerData(display.gridChecks->rows()->fieldIndex("net"), Qt::Horizontal)
                     .toString(),
                 QString("Amount"));
        // Row 2 is the other firm's unprinted check, so it is yellow; row 1 is the printed bill
        // and is not.
        QCOMPARE(background(display.gridChecks, 2), QColor(Qt::yellow));
        QVERIFY(background(display.gridChecks, 1) != QColor(Qt::yellow));

        // Before any key press the lines grid follows row 0, the one-line SOUP check; moving down
        // to the bill shows its two TEA lines.
        QCOMPARE(display.gridLines->rows()->rowCount(), 1);
        display.gridChecks->setFocus();
        QTest::keyClick(display.gridChecks, Qt::Key_Down);
        QCOMPARE(display.gridChecks->current("inv_no").toString(), bill);
        QCOMPARE(display.gridLines->rows()->rowCount(), 2);
        QCOMPARE(display.gridLines->current("particular").toString(), QString("TEA"));
    }

    // A room check still unsettled at its guest's check-out was paid by the check-out's
    // receipt: the list leaves it out, printed or not, and its row stays as it is. The
    // unsettled checks of a guest still in the house and of a table stay listed.
    void leavesOutTheChecksPaidAtCheckOut()
    {
        TestEnv env;
        addItems();
        // Both guests are in house when their checks are posted; afterwards guest 7 is checked out
        // and room 201 is vacated.
        execSql("insert into roomrack (roomno, rmstatus, guestid) values (201, 'OC', 7), (202, 'OC', 8)");
        execSql("insert into inhouse (guestid, roomno, checkout) values (7, 201, 0), (8, 202, 0)");
        const QDate today = Session::current().loginDate;
        const QString table = saveCheck("1", today, {{101, "SOUP", "1", "KOT"}}, true);
        const QString paid = saveCheck("201", today, {{101, "SOUP", "2", "KOT"}}, true, 7);
        const QString paidOpen = saveCheck("201", today, {{102, "TEA", "3", "BOT"}}, false, 7);
        const QString staying = saveCheck("202", today, {{101, "SOUP", "4", "KOT"}}, true, 8);
        execSql("update inhouse set checkout=1 where guestid=7");
        execSql("update roomrack set rmstatus='VD', guestid=0 where roomno=201");

        DisplayCheckDialog display(nullptr);
        QCOMPARE(display.gridChecks->rows()->rowCount(), 2);
        QCOMPARE(display.gridChecks->rows()->valueAt(0, "inv_no").toString(), table);
        QCOMPARE(display.gridChecks->rows()->valueAt(1, "inv_no").toString(), staying);
        // Both of guest 7's checks are still unsettled in posbook, so the dialog only hides them
        // and writes nothing.
        QCOMPARE(countRows("select count(*) from posbook where settled=0 and guestid=7 and inv_no in ('" + paid +
                           "', '" + paidOpen + "')"),
                 2);
    }

    void emptyListDoesNothing()
    {
        TestEnv env;
        DisplayCheckDialog display(nullptr);
        int settles = 0;
        display.dialogs.settle = [&](QWidget *, const QString &) { ++settles; };
        // With no rows, neither action may reach the settle hook or show a prompt.
        display.printCheck();
        display.settleCheck();
        QCOMPARE(settles, 0);
        QVERIFY(env.prompts().shown.empty());
    }

    // Under the day each number lists that day's lines of its own type only: another
    // day's KOT 1 and the BOT 1 of the same day stay apart. A number is its value, as check
    // entry compares it: "010" and "10" are one KOT.
    void kotReportOfOneDay()
    {
        TestEnv env;
        addItems();
        const QDate today = Session::current().loginDate;
        // This bill is settled, so its KOT 1 and BOT 1 lines print "Yes" under Settled; check 2's
        // lines print "No".
        const QString bill = saveCheck("1", today, {{101, "SOUP", "1", "KOT"}, {102, "MILK TEA", "1", "BOT"}}, true);
        execSql("update posbook set settled=1 where inv_no='" + bill + "'");
        saveCheck("2", today,
                  {{101, "SOUP", "10", "KOT"}, {101, "NOODLES", "2", "KOT"}, {101, "FRIED RICE", "010", "KOT"}}, false);
        // Yesterday's check falls outside the cut-off day set next and must not appear.
        saveCheck("3", today.addDays(-1), {{101, "YESTERDAY SOUP", "3", "KOT"}}, false);
        Session::current().cutoffDate = today;

        const QString report = kotReport([] { DisplayCheckDialog::printKotReport(); });
        for (const QString &part :
             {QString("KOT Report"), QString("Tran. Date: 2026/12/12 (2083/08/26)"), QString("Page 1 of 1"),
              QString("MILK TEA"), QString("NOODLES"), QString("Settled")})
            QVERIFY2(report.contains(part), qPrintable(part + " missing in:\n" + report));
        QVERIFY(!report.contains("YESTERDAY SOUP"));
        const QStringList rows = report.split('\n');
        const auto rowOf = [&](const QString &text) {
            for (int i = 0; i < rows.size(); ++i)
                if (rows[i].simplified() == text)
                    return i;
            return -1;
        };
        // Numbers in numeric order, each followed by its own lines.
        const int kot1 = rowOf("1 KOT"), bot1 = rowOf("1 BOT"), kot2 = rowOf("2 KOT"), kot10 = rowOf("10 KOT");
        // Numeric order puts 2 before 10; text order would put "10" before "2", so kot10 > kot2
        // fails under text order.
        QVERIFY2(kot1 >= 0 && bot1 >= 0 && kot2 > qMax(kot1, bot1) && kot10 > kot2, qPrintable(report));
        QCOMPARE(rows[kot1 + 1].simplified(), QString("1 SOUP Yes"));
        QCOMPARE(rows[bot1 + 1].simplified(), QString("1 MILK TEA Yes"));
        QCOMPARE(rows[kot2 + 1].simplified(), QString("1 NOODLES No"));
        // "010" is grouped under KOT 10, and its FRIED RICE line follows check 2's SOUP line.
        QCOMPARE(rows[kot10 + 1].simplified(), QString("1 SOUP No"));
        QCOMPARE(rows[kot10 + 2].simplified(), QString("1 FRIED RICE No"));
        // "SOUP" shows twice, for the bill and for check 2; a third hit would mean YESTERDAY SOUP
        // slipped in.
        QCOMPARE(report.count("SOUP"), 2);
        QCOMPARE(rowOf("010 KOT"), -1);

        // A day without lines: the header alone, through the cut-off date dialog.
        CutoffDateDialog cutoff;
        // The action opens the cut-off dialog modally. The handler is registered before trigger so
        // the dialog is answered and the call does not block.
        DisplayCheckDialog display(&cutoff);
        // Five days back has no lines at all, so only the header and date may print.
        Session::current().cutoffDate = today.addDays(-5);
        whenModal([](QWidget *dialog) { static_cast<CutoffDateDialog *>(dialog)->btnSet->click(); });
        const QString empty = kotReport([&] { display.actKotDetail->trigger(); });
        QVERIFY2(empty.contains("KOT Report") && empty.contains("2026/12/07"), qPrintable(empty));
        QVERIFY(!empty.contains("SOUP"));
    }
};

QTEST_MAIN(TestDisplayCheck)
#include "tst_displaycheck.moc"
