// The sales book with its invoice cancel, and the income summary: their grids, totals and
// printed reports over a small set of checks in every state.

#include "GridText.h"
#include "ModalDriver.h"
#include "OtherWorkstation.h"
#include "ReportText.h"
#include "TestEnv.h"

#include "admin/MasterPasswordDialog.h"
#include "core/Lookups.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "core/Settlement.h"
#include "frame/DateRangeDialog.h"
#include "platform/Database.h"
#include "platform/drawing/report/ReportLayout.h"
#include "pos/IncomeSummaryDialog.h"
#include "pos/SalesBookDialog.h"
#include "pos/SalesReports.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// Every test date falls in 2026 at midnight. The period bounds and the AD dates asserted below all
// rest on this year.
QDateTime day(int month, int d)
{
    return QDateTime(QDate(2026, month, d), QTime(0, 0));
}

// A guest's stay of one person until 20 December, paid in cash or on a source's ledger.
void addStay(int guestId, int roomNo, const QDateTime &arrival, const QString &payMode = "CASH", int sourceId = 0)
{
    // Departure is fixed at 20 December for every stay. Only the arrival date differs from stay to
    // stay.
    SaveInhouse(SaveMode::Insert, {.guestId = guestId,
                                   .roomNo = roomNo,
                                   .arrival = arrival,
                                   .departure = day(12, 20),
                                   .pax = 1,
                                   .sourceId = sourceId,
                                   .payMode = payMode,
                                   .mealPlan = "EP",
                                   .fy = "A",
                                   .firm = 1});
}

// This is a check's line as addCheck takes it. The money fields are stored as given and are not
// worked out from qty and rate, so each fixture line spells out its own discount, service charge
// and VAT.
struct Line {
    int itemid;
    int qty;
    double rate;
    double discount, scharge, vat;
    QDateTime kotDate; // invalid: the bill's date
};

// One check with its lines; the header carries the sums of the lines.
void addCheck(const QString &invNo, const QDateTime &date, bool printed, bool settled, int guestid, int roomno,
              int sourceid, const std::vector<Line> &lines, int firm = 1)
{
    // The header amount is the gross sum of qty times rate; discount, service charge and VAT are
    // summed separately. For AHSP0000002 that is 500+400 = 900 with 90 off, and 81 and 115.83
    // added gives the net of 1,006.83 that the grid shows.
    double amount = 0, discount = 0, scharge = 0, vat = 0;
    for (const Line &l : lines) {
        amount += l.qty * l.rate;
        discount += l.discount;
        scharge += l.scharge;
        vat += l.vat;
        // Each line is written as its own KOT row. A line without a kotDate takes the bill's date,
        // so the KOT-date summary differs from the bill-date one only for AHSP0000005 and the
        // unprinted check.
        SavePosDetail({.invNo = invNo,
                       .orderDate = date,
                       .tableNo = "5",
                       .kot = "1",
                       .itemId = l.itemid,
                       .particular = "ITEM",
                       .qty = l.qty,
                       .rate = l.rate,
                       .discount = l.discount,
                       .scharge = l.scharge,
                       .vat = l.vat,
                       .vatPercent = 13,
                       .schargePercent = 10,
                       .kotDate = l.kotDate.isValid() ? l.kotDate : date,
                       .type = "KOT"});
    }
    // With an empty lines vector every sum stays zero, which is how the fixture models a cancelled
    // check. settledBy and settledDate are filled only for settled checks.
    SavePosBook({.fy = "A",
                 .firm = firm,
                 .invNo = invNo,
                 .date = date,
                 .billTime = "10:00:00 AM",
                 .tableNo = "5",
                 .amount = amount,
                 .discount = discount,
                 .scharge = scharge,
                 .vat = vat,
                 .userId = 1,
                 .printed = printed,
                 .settled = settled,
                 .settledBy = settled ? 1 : 0,
                 .settledDate = settled ? date : QDateTime(),
                 .guestId = guestid,
                 .roomNo = roomno,
                 .sourceId = sourceid});
}

// Checks in every state, in the period 2083/08/01 to 2083/08/26 (2026/11/17 to 2026/12/12)
// unless told otherwise. Items: 101 MOMO and 102 PIZZA (FOOD, group SNACKS), 103 BEER
// (BEVERAGE, group DRINKS). Guests 1 RAM (NP, room 101) and 2 JOHN (US, room 102, source 101).
void addFixture()
{
    // All fixture rows go in under one transaction, committed together at the end.
    Transaction tx;
    execSql("insert into itemgroup values (1, 'SNACKS'), (2, 'DRINKS')");
    execSql("insert into pitem (itemid, ittype, particular, rate, grpid) values "
            "(101, 'FOOD', 'MOMO', 200, 1), (102, 'FOOD', 'PIZZA', 500, 1), (103, 'BEVERAGE', 'BEER', 400, 2)");
    execSql("insert into nation values ('NP', 'NEPALI'), ('US', 'AMERICAN')");
    execSql("insert into bsource values (101, 'TRAVEL CO')");
    SaveGuest(SaveMode::Insert, {.guestId = 1, .guestName = "RAM", .natId = "NP", .guestClass = "(None)"});
    SaveGuest(SaveMode::Insert, {.guestId = 2, .guestName = "JOHN", .natId = "US", .guestClass = "(None)"});
    addStay(1, 101, day(12, 1));
    addStay(2, 102, day(12, 5), "COLT", 101);

    // AHSP0000001 is printed but not settled, with two MOMO at 200: gross 400 and net 400+40+57.20
    // = 497.20.
    addCheck("AHSP0000001", day(12, 1), true, false, 0, 0, 0, {{101, 2, 200, 0, 40, 57.2, {}}});
    addCheck("AHSP0000002", day(12, 2), true, true, 0, 0, 0,
             {{102, 1, 500, 50, 45, 64.35, {}}, {103, 1, 400, 40, 36, 51.48, {}}}); // cash
    // This is the cash settlement of AHSP0000002 for its net of 1,006.83. The cancel tests check
    // that this receipt outlives the cancel.
    SaveReceipt({.receiptNo = "AHRE0000001",
                 .fy = "A",
                 .firm = 1,
                 .date = day(12, 2),
                 .invNo = "AHSP0000002",
                 .amount = 1006.83,
                 .userId = 1,
                 .type = "Settle"});
    // Three BEER give a net of 1,200+120+171.60 = 1,491.60. This is guest 1's only check, which
    // the guest filter expects.
    addCheck("AHSP0000003", day(12, 3), true, true, 1, 101, 0, {{103, 3, 400, 0, 120, 171.6, {}}}); // to the room
    // This check is in firm 2 and on source 101, yet the sales book still lists it. It is the only
    // check the TRAVEL CO reports show.
    addCheck("AASP0000001", day(12, 5), true, true, 2, 102, 101, {{101, 1, 200, 0, 20, 28.6, {}}},
             2);                                                  // to the ledger, in firm 2
    addCheck("AHSP0000004", day(12, 6), true, true, 0, 0, 0, {}); // cancelled: no lines, no amounts
    // The receipt of 300 stays on the cancelled check even though its header is all zeros.
    SaveReceipt({.receiptNo = "AHRE0000002",
                 .fy = "A",
                 .firm = 1,
                 .date = day(12, 6),
                 .invNo = "AHSP0000004",
                 .amount = 300,
                 .userId = 1,
                 .type = "Settle"});
    // This check is not printed, so it is absent from the sales book and the bill-date summary.
    // Its PIZZA line still counts under KOT date.
    addCheck("AHPS0000001", day(12, 7), false, false, 0, 0, 0, {{102, 1, 500, 0, 50, 71.5, {}}}); // open
    // Ordered the day before the period, billed on its first day.
    addCheck("AHSP0000005", day(11, 17), true, false, 0, 0, 0, {{101, 1, 200, 0, 20, 28.6, day(11, 16)}});
    // Billed before the period, so no report in this file should show it.
    addCheck("AHSP0000006", day(11, 10), true, false, 0, 0, 0, {{101, 1, 200, 0, 20, 28.6, {}}}); // before
    tx.commit();
}

// "&Date Range" with the session's period, in BS or AD.
void refresh(DateRangeReportForm &form, DateRangeDialog &range, bool ad = false)
{
    // The zero-delay timer makes this run only once an event loop turns after the click below. It
    // picks BS (index 0) or AD (index 1) and presses Set, keeping the session's period.
    QTimer::singleShot(0, [&range, ad] {
        range.cboDateType->setCurrentIndex(ad ? 1 : 0);
        range.btnSet->click();
    });
    form.btnDateRange->click();
}

QStringList totals(DateRangeReportForm &form)
{
    // The six boxes come in the order of PeriodTotals and KotTotals: amount, discount, amount
    // after discount, service charge, VAT and net.
    QStringList texts;
    for (const char *field : {"amount", "discount", "total", "scharge", "vat", "net"})
        texts << form.totalBox(field)->text();
    return texts;
}

// Answers the master-password prompt that the next command shows.
void answerMasterPassword(const QString &typed)
{
    // The lambda re-queues itself until a MasterPasswordDialog is the active modal widget, so it
    // can be armed before the command that opens the prompt. If no prompt ever appears, it keeps
    // re-queuing.
    QTimer::singleShot(0, [typed] {
        auto *prompt = qobject_cast<MasterPasswordDialog *>(QApplication::activeModalWidget());
        if (!prompt)
            return answerMasterPassword(typed);
        prompt->txtPassword->setText(typed);
        // checkPassword is called directly rather than through a button, so the prompt's own check
        // decides what follows.
        prompt->checkPassword();
    });
}

// A fresh database with the fixture and the sales book shown, not yet refreshed.
struct SalesBook {
    // Members are built in declaration order: the environment with its database first, then the
    // range dialog that the form points to. Destruction runs the other way, so the form goes
    // before the dialog it uses.
    TestEnv env;
    DateRangeDialog range;
    SalesBookDialog form{&range};
    SalesBook()
    {
        // No refresh is made here, so each test can set its filters before the first read.
        addFixture();
        form.show();
    }
};

// The grid's rows as "particular qty amount", in name order (the summary has no order of its own).
QStringList summaryRows(QTableView *grid)
{
    // The three columns are read separately and joined by index, so they must be of equal length.
    const QStringList names = column(grid, "Particular"), qty = column(grid, "Qty"), amount = column(grid, "Amount");
    QStringList rows;
    for (int i = 0; i < names.size(); ++i)
        rows << names[i] + ' ' + qty[i] + ' ' + amount[i];
    // Each entry starts with the particular, so sorting orders the rows by name and makes the
    // comparison independent of the grid's own order.
    rows.sort();
    return rows;
}

// These are the printed checks of the period in the grid's date order, with AHSP0000005 (billed 17
// November) first. AHPS0000001, which is unprinted, and AHSP0000006, which falls before the
// period, are left out.
const QStringList AllPrinted = {"AHSP0000005", "AHSP0000001", "AHSP0000002",
                                "AHSP0000003", "AASP0000001", "AHSP0000004"};
// Worked from the six printed checks: amount 400+900+1,200+200+0+200 = 2,900 and discount 50+40 =
// 90. Service charge is 40+45+36+120+20+20 = 281, and net is 2,810+281+401.83 = 3,492.83.
const QStringList PeriodTotals = {"2,900.00", "90.00", "2,810.00", "281.00", "401.83", "3,492.83"};
// The lines by KOT date: the open check's line in, the line ordered before the period out.
const QStringList KotTotals = {"3,200.00", "90.00", "3,110.00", "311.00", "444.73", "3,865.73"};

} // namespace

class TestSalesReports : public QObject {
    Q_OBJECT

private slots:
    // This runs after every test function. Clearing the sink keeps a later report from reaching a
    // lambda that captured a finished test's locals.
    void cleanup() { ReportOutput::setSink({}); }

    // Exactly the printed checks of the period, of every firm, settled or not, cancelled too.
    void salesBookListsThePrintedChecks()
    {
        SalesBook book;
        // These are references into book, so env, range and form live exactly as long as book
        // does.
        auto &[env, range, form] = book;
        refresh(form, range);
        QCOMPARE(column(form.grid, "Inv No"), AllPrinted);
        // The dates are in BS and in grid order; AHSP0000005's 17 November is the period's first
        // BS day.
        QCOMPARE(column(form.grid, "Date"),
                 QStringList({"2083/08/01", "2083/08/15", "2083/08/16", "2083/08/17", "2083/08/19", "2083/08/20"}));
        QCOMPARE(column(form.grid, "Guest Name"), QStringList({"", "", "", "RAM", "JOHN", ""}));
        // AHSP0000004 shows 0.00 because a cancelled check keeps its row.
        QCOMPARE(column(form.grid, "Net"), QStringList({"248.60", "497.20", "1,006.83", "1,491.60", "248.60", "0.00"}));
        QCOMPARE(column(form.grid, "Settled"), QStringList({"No", "No", "Yes", "Yes", "Yes", "Yes"}));
        QCOMPARE(totals(form), PeriodTotals);

        // Switching to AD shows the same rows; only the date display changes, and the From box
        // follows the chosen calendar.
        refresh(form, range, true);
        QCOMPARE(form.txtFrom->text(), QString("2026/11/17"));
        QCOMPARE(column(form.grid, "Date"),
                 QStringList({"2026/11/17", "2026/12/01", "2026/12/02", "2026/12/03", "2026/12/05", "2026/12/06"}));

        // Moving the start past the last printed check (6 December) leaves no printed check in the
        // period. The grid and totals are emptied rather than left stale.
        Session::current().fromDate = QDate(2026, 12, 8);
        refresh(form, range);
        QCOMPARE(form.grid->model()->rowCount(), 0);
        QCOMPARE(totals(form), QStringList(6, "0.00"));
    }

    void salesBookGuestFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("checks");
        // Guest 1 owns only AHSP0000003.
        QTest::newRow("a guest") << "1" << QStringList{"AHSP0000003"};
        QTest::newRow("a guest without checks") << "7" << QStringList{};
        // "0", empty text and text that is not a whole number all mean no guest filter, so the
        // whole book shows.
        QTest::newRow("0") << "0" << AllPrinted;
        QTest::newRow("empty") << "" << AllPrinted;
        QTest::newRow("no number") << "RAM" << AllPrinted;
        QTest::newRow("no number after digits") << "1 or 1=1" << AllPrinted;
    }

    void salesBookGuestFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, checks);
        SalesBook book;
        auto &[env, range, form] = book;
        form.txtGuestId->setText(typed);
        refresh(form, range);
        QCOMPARE(column(form.grid, "Inv No"), checks);
        // The expected net is the full period's when the book is unfiltered, zero when nothing
        // matches, and otherwise guest 1's single check.
        QCOMPARE(form.totalBox("net")->text(), checks == AllPrinted ? PeriodTotals.last()
                                               : checks.isEmpty()   ? QString("0.00")
                                                                    : QString("1,491.60"));
        // No prompt appears for any of the inputs, including text that is not a number.
        QVERIFY(env.prompts().shown.empty());
    }

    // Entering the guest box opens the in-house lookup: a guest found by name fills both
    // boxes; closing it with an empty search box means every guest.
    void salesBookGuestFromTheInhouseLookup_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("guestId");
        QTest::addColumn<QString>("guestName");
        QTest::newRow("a guest by name") << "JOH"
                                         << "2"
                                         << "JOHN";
        QTest::newRow("no choice") << ""
                                   << "0"
                                   << "";
    }
    void salesBookGuestFromTheInhouseLookup()
    {
        QFETCH(QString, search);
        QFETCH(QString, guestId);
        QFETCH(QString, guestName);
        SalesBook book;
        auto &form = book.form;
        form.activateWindow();
        // The test waits until the form is active so that the focus change below produces the
        // focus event that opens the lookup.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // This stale name must be replaced or cleared by the lookup, not kept.
        form.txtGuestName->setText("SOMEONE");
        QString caption;
        // The handler gets the lookup window. It records the caption, types the search, then
        // presses Return to choose, or Escape to close with an empty box.
        whenModal([&](QWidget *lookup) {
            caption = lookup->windowTitle();
            auto *box = lookup->findChild<QLineEdit *>("txtSearch");
            QTest::keyClicks(box, search);
            QTest::keyClick(box, search.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
        });
        // Focus arriving with a tab reason, as from the keyboard, is what opens the lookup.
        form.txtGuestId->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(caption, QString("Inhouse Search"));
        // QTRY waits until the lookup has closed and filled the box; with no choice the box reads
        // "0", meaning every guest.
        QTRY_COMPARE(form.txtGuestId->text(), guestId);
        QCOMPARE(form.txtGuestName->text(), guestName);
        // After the lookup, focus moves on to the Date Range button.
        QCOMPARE(form.focusWidget(), form.btnDateRange);
    }

    // F2: the master password, the question, then zeros and no lines in one transaction.
    void cancelInvoice()
    {
        SalesBook book;
        auto &[env, range, form] = book;
        refresh(form, range);
        // The row is found by its place in AllPrinted. This matches the grid only while the grid
        // holds the last refresh's rows in that order.
        const auto onCheck = [&](const QString &invNo) {
            form.grid->setCurrentIndex(form.grid->model()->index(int(AllPrinted.indexOf(invNo)), 0));
        };
        // This one string holds the header's sums and flags; before any cancel it reads
        // 900/90/81/115.83/1/1.
        const QString header = "select amount||'/'||discount||'/'||scharge||'/'||vat||'/'||printed||'/'||settled"
                               " from posbook where inv_no='AHSP0000002'";
        const QString lines = "select count(*) from pdetail where inv_no='AHSP0000002'";

        // A wrong password: nothing asked, nothing changed.
        onCheck("AHSP0000002");
        answerMasterPassword("WRONG");
        QTest::keyClick(form.grid, Qt::Key_F2);
        // A wrong password shows only its error, and the confirmation is never asked.
        QCOMPARE(env.prompts().texts(), QStringList{"Invalid Password, Please Try Again"});
        QCOMPARE(sqlValue(header).toString(), QString("900/90/81/115.83/1/1"));
        QCOMPARE(countRows(lines), 2);

        // The right one and No: nothing changed, but the grid is read again.
        env.prompts().reset();
        // This check is added behind the grid's back, so a later reread shows up as an extra last
        // row.
        addCheck("AHSP0000007", day(12, 12), true, false, 0, 0, 0, {});
        // Lower-case "master" is accepted here and "MASTER" later, so the password check ignores
        // case.
        answerMasterPassword("master");
        env.prompts().answers.push_back(Prompts::No);
        QTest::keyClick(form.grid, Qt::Key_F2);
        QCOMPARE(env.prompts().shown.size(), size_t(1));
        QCOMPARE(env.prompts().shown.front().text, QString("Are You Sure"));
        QCOMPARE(env.prompts().shown.front().caption, QString("Cancel Invoice"));
        // The question defaults to No, so accepting the default leaves the invoice as it is.
        QCOMPARE(env.prompts().shown.front().defaultAnswer, Prompts::No);
        QCOMPARE(sqlValue(header).toString(), QString("900/90/81/115.83/1/1"));
        // Even after No the grid was read again, since AHSP0000007 now appears last.
        QCOMPARE(column(form.grid, "Inv No").last(), QString("AHSP0000007"));

        // Yes: zeros, no lines; the number, the flags and the cash receipt stay.
        env.prompts().reset();
        // The reread kept the date order, so AHSP0000002 is still row 2.
        onCheck("AHSP0000002");
        answerMasterPassword("MASTER");
        env.prompts().answers.push_back(Prompts::Yes);
        QTest::keyClick(form.grid, Qt::Key_F2);
        QCOMPARE(env.prompts().texts(), QStringList{"Are You Sure"});
        // The sums go to zero, but printed and settled stay 1 and the row keeps its invoice
        // number.
        QCOMPARE(sqlValue(header).toString(), QString("0/0/0/0/1/1"));
        QCOMPARE(countRows(lines), 0);
        // The fixture has eight lines; removing AHSP0000002's two leaves six, so only this check's
        // lines are deleted.
        QCOMPARE(countRows("select count(*) from pdetail"), 6); // the other checks' lines
        QCOMPARE(sqlValue("select amount from receipt where inv_no='AHSP0000002'").toDouble(), 1006.83);
        // The grid is read again after the cancel: AHSP0000007 is listed, and AHSP0000002 keeps
        // its row with a net of 0.00.
        QCOMPARE(column(form.grid, "Inv No").size(), AllPrinted.size() + 1);
        QCOMPARE(column(form.grid, "Net").at(2), QString("0.00"));
        // The amount total drops by exactly the cancelled 900: 2,900 - 900 + 0 for AHSP0000007
        // gives 2,000.
        QCOMPARE(form.totalBox("amount")->text(), QString("2,000.00"));
    }

    // Two workstations cancel one invoice: the second is told and writes nothing, the first
    // cancel stays as it was (the receipt too); another invoice still cancels here.
    void cancelOfAnInvoiceCancelledMeanwhileIsRefused()
    {
        SalesBook book;
        auto &[env, range, form] = book;
        refresh(form, range);
        // This is a second connection to the same database file, and its cancel is committed
        // before this workstation tries.
        OtherWorkstation other(env.databaseFile());
        other.at([] {
            Transaction t;
            CancelInvoice("AHSP0000002");
            t.commit();
        });
        const QString cancelled = "select amount||'/'||discount||'/'||scharge||'/'||vat||'/'||printed||'/'||settled"
                                  "||'/'||(select amount from receipt where inv_no='AHSP0000002')"
                                  " from posbook where inv_no='AHSP0000002'";
        // After the other workstation's cancel, the sums are zero, the flags are kept and the
        // 1,006.83 receipt is untouched.
        QCOMPARE(sqlValue(cancelled).toString(), QString("0/0/0/0/1/1/1006.83"));
        const auto cancelHere = [&](const QString &invNo) {
            env.prompts().reset();
            form.grid->setCurrentIndex(form.grid->model()->index(int(AllPrinted.indexOf(invNo)), 0));
            answerMasterPassword("MASTER");
            env.prompts().answers.push_back(Prompts::Yes);
            QTest::keyClick(form.grid, Qt::Key_F2);
        };

        // total_changes counts the rows changed through this connection. Equal counts before and
        // after show that the refused cancel wrote nothing, not even the same zeros again.
        const int changes = sqlValue("select total_changes()").toInt();
        cancelHere("AHSP0000002");
        // The refusal comes as an error prompt that names the invoice.
        QCOMPARE(env.prompts().shown.back().kind, QString("error"));
        QCOMPARE(env.prompts().last(), QString("Invoice AHSP0000002 has been cancelled already. Nothing was written."));
        QCOMPARE(sqlValue("select total_changes()").toInt(), changes);
        QCOMPARE(sqlValue(cancelled).toString(), QString("0/0/0/0/1/1/1006.83"));

        // The grid is still in fixture order, so AHSP0000003 is row 3; an invoice not yet
        // cancelled still goes through normally.
        cancelHere("AHSP0000003");
        QCOMPARE(env.prompts().texts(), QStringList{"Are You Sure"});
        QCOMPARE(sqlValue("select amount+discount+scharge+vat from posbook where inv_no='AHSP0000003'").toDouble(),
                 0.0);
        QCOMPARE(countRows("select count(*) from pdetail where inv_no='AHSP0000003'"), 0);
    }

    // A failure inside the transaction undoes the zeros, shows its text and keeps the rows shown.
    void failedCancelRollsBack()
    {
        TestEnv env;
        addFixture();
        // Any delete of a pdetail row aborts with this text, so the cancel fails inside its
        // transaction.
        execSql("create trigger keep_lines before delete on pdetail begin select raise(abort, 'lines are kept'); end");
        DateRangeDialog range;
        SalesBookDialog form(&range);
        form.show();
        refresh(form, range);
        // Row 2 is AHSP0000002 in AllPrinted order.
        form.grid->setCurrentIndex(form.grid->model()->index(2, 0)); // AHSP0000002
        // This check is added after the refresh. Because the grid below still equals AllPrinted, a
        // failed cancel does not read the grid again.
        addCheck("AHSP0000007", day(12, 12), true, false, 0, 0, 0, {});
        answerMasterPassword("MASTER");
        env.prompts().answers.push_back(Prompts::Yes);
        QTest::keyClick(form.grid, Qt::Key_F2);
        QCOMPARE(env.prompts().shown.back().kind, QString("error"));
        QVERIFY(env.prompts().last().contains("lines are kept"));
        // The header still holds 900, so nothing of the failed cancel remains.
        QCOMPARE(sqlValue("select amount from posbook where inv_no='AHSP0000002'").toDouble(), 900.0);
        QCOMPARE(column(form.grid, "Inv No"), AllPrinted);
        QCOMPARE(form.totalBox("net")->text(), PeriodTotals.last());
    }

    // The printed book: every printed check of the period, whatever the guest box holds, with
    // the common header and totals equal to the grid's; an empty period prints no page.
    void printedSalesBook()
    {
        TestEnv env;
        addFixture();
        // The address is expected verbatim on the printed page.
        Session::current().companyAddress = "Lakeside, Pokhara";
        DateRangeDialog range;
        SalesBookDialog form(&range);
        form.show();
        // Guest 1 in the box does not narrow the printed book; all six printed checks are
        // expected.
        form.txtGuestId->setText("1");
        QStringList pages;
        QString mode;
        // The sink receives each report in place of a printer, together with the mode the command
        // asked for.
        ReportOutput::setSink([&](Report &r, const QString &m) {
            pages = reportPages(r);
            mode = m;
        });
        // The report is printed once per calendar. The period line follows BS or AD, while the
        // detail dates stay BS in both runs.
        for (const bool ad : {false, true}) {
            refresh(form, range, ad);
            form.actPrint->trigger();
            QCOMPARE(mode, QString("Print"));
            QCOMPARE(pages.size(), 1);
            const QString page = pages[0];
            const QString period =
                ad ? QString("From: 2026/11/17 To 2026/12/12") : QString("From: 2083/08/01 To 2083/08/26");
            // The print date must appear both in AD and converted to BS.
            for (const QString &text :
                 {Session::current().firmName, QString("Lakeside, Pokhara"), QString("Sales Book"), period,
                  QString("Date: 2026/12/12"), AdToBsDate(QDate(2026, 12, 12)), QString("Page 1 of 1"),
                  QString("Invoice No."), QString("S. Charge"), QString("Total :")})
                QVERIFY2(page.contains(text), qPrintable(text + "\n" + page));
            for (const QString &invNo : AllPrinted)
                QVERIFY2(page.contains(invNo), qPrintable(invNo));
            // Neither the unprinted check nor the one before the period may appear on the page.
            QVERIFY(!page.contains("AHPS0000001") && !page.contains("AHSP0000006"));
            QVERIFY(page.contains("2083/08/15")); // the detail shows BS dates
            // This takes the text after "Total :" to the end of its line, with runs of spaces
            // folded to one, so it compares with PeriodTotals joined by spaces.
            const QString totalLine = page.section("Total :", 1).section('\n', 0, 0).simplified();
            QCOMPARE(totalLine, PeriodTotals.join(' '));
        }
        // Preview goes through the same sink, only with mode "Preview".
        form.actPreview->trigger();
        QCOMPARE(mode, QString("Preview"));

        // In an empty period the report still reaches the sink, but with zero pages.
        Session::current().fromDate = QDate(2026, 12, 8);
        int pageCount = -1;
        ReportOutput::setSink([&](Report &r, const QString &) { pageCount = r.pageCount(); });
        form.actPrint->trigger();
        QCOMPARE(pageCount, 0);
    }

    // A long book: the header and "Page n of N" on every page, the totals once, at the end.
    void printedSalesBookOnSeveralPages()
    {
        TestEnv env;
        Transaction tx;
        // The loop adds seventy printed checks of 1,000 each, with zero discount, charge and VAT.
        // The day 1 + i%10 spreads them over 1 to 10 December, inside the period, and i = 7 gives
        // AHSP0000007.
        for (int i = 1; i <= 70; ++i)
            SavePosBook({.fy = "A",
                         .firm = 1,
                         .invNo = QString("AHSP%1").arg(i, 7, 10, QChar('0')),
                         .date = day(12, 1 + i % 10),
                         .tableNo = "5",
                         .amount = 1000,
                         .userId = 1,
                         .printed = true});
        tx.commit();
        QStringList pages;
        ReportOutput::setSink([&](Report &r, const QString &) { pages = reportPages(r); });
        // This is called directly with source 0 and no source name, which prints the whole book.
        PrintSalesBook("Preview", 0, QString());
        QVERIFY(pages.size() >= 2);
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages[i].contains(QString("Page %1 of %2").arg(i + 1).arg(pages.size())), qPrintable(pages[i]));
            QVERIFY(pages[i].contains("Invoice No."));
            // The totals line appears only on the last page.
            QCOMPARE(pages[i].contains("Total :"), i == pages.size() - 1);
        }
        // Each row shows 1,000.00 three times: amount, total and net. The totals line holds
        // 70,000.00 instead, so the count is exactly 70 × 3 = 210.
        QCOMPARE(pages.join('\n').count("1,000.00"), 70 * 3);
        QCOMPARE(pages.last().section("Total :", 1).section('\n', 0, 0).simplified(),
                 QString("70,000.00 0.00 70,000.00 0.00 0.00 70,000.00"));
    }

    // For one business source: only its checks, and its name under the title.
    void printedSalesBookOfASource()
    {
        TestEnv env;
        addFixture();
        QStringList pages;
        ReportOutput::setSink([&](Report &r, const QString &) { pages = reportPages(r); });
        // TRAVEL CO is source 101, and its only check is AASP0000001, from firm 2.
        PrintSalesBook("Preview", 101, "TRAVEL CO");
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("TRAVEL CO"));
        QVERIFY(pages[0].contains("AASP0000001"));
        for (const QString &invNo : AllPrinted)
            QVERIFY(invNo == "AASP0000001" || !pages[0].contains(invNo));
    }

    // Stays that arrived in the period, by nationality.
    void nationalityReport()
    {
        TestEnv env;
        addFixture();
        // RAM arrives again on 9 December, inside the period, while JOHN's 1 November stay lies
        // before it. That makes NEPALI 2 (1 and 9 December) and AMERICAN 1 (5 December).
        addStay(1, 103, day(12, 9));
        addStay(2, 104, day(11, 1));
        // This form is built without a range dialog, and the report still shows the session's
        // period.
        SalesBookDialog form;
        QStringList pages;
        ReportOutput::setSink([&](Report &r, const QString &) { pages = reportPages(r); });
        form.actNationalityReport->trigger();
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("Nationality Report"));
        QVERIFY(pages[0].contains("From: 2083/08/01 To 2083/08/26"));
        // The count follows the nationality's name on the same line.
        QCOMPARE(pages[0].section("NEPALI", 1).section('\n', 0, 0).simplified(), QString("2"));
        QCOMPARE(pages[0].section("AMERICAN", 1).section('\n', 0, 0).simplified(), QString("1"));
    }

    void incomeSummary_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("kotDate");
        QTest::addColumn<QStringList>("rows");
        // By bill date, only printed checks count. BEVERAGE is BEER 1+3 = 4 for 1,600; FOOD is
        // MOMO 2+1+1 = 4 for 800 plus PIZZA 1 for 500, so 5 for 1,300.
        QTest::newRow("category, bill date") << 0 << false << QStringList{"BEVERAGE 4 1,600.00", "FOOD 5 1,300.00"};
        QTest::newRow("item, bill date") << 1 << false
                                         << QStringList{"BEER 4 1,600.00", "MOMO 4 800.00", "PIZZA 1 500.00"};
        QTest::newRow("item group, bill date") << 2 << false << QStringList{"DRINKS 4 1,600.00", "SNACKS 5 1,300.00"};
        // By KOT date, AHSP0000005's MOMO ordered on 16 November drops out and the open check's
        // PIZZA comes in. That gives MOMO 3 for 600 and PIZZA 2 for 1,000, so FOOD stays at 5 but
        // reaches 1,600.
        QTest::newRow("category, KOT date") << 0 << true << QStringList{"BEVERAGE 4 1,600.00", "FOOD 5 1,600.00"};
        QTest::newRow("item, KOT date") << 1 << true
                                        << QStringList{"BEER 4 1,600.00", "MOMO 3 600.00", "PIZZA 2 1,000.00"};
        QTest::newRow("item group, KOT date") << 2 << true << QStringList{"DRINKS 4 1,600.00", "SNACKS 5 1,600.00"};
    }

    // Every kind adds up to the same totals over one date; the KOT date takes in the lines of
    // unprinted checks and counts a line by the day it was ordered.
    void incomeSummary()
    {
        QFETCH(int, kind);
        QFETCH(bool, kotDate);
        QFETCH(QStringList, rows);
        TestEnv env;
        addFixture();
        DateRangeDialog range;
        IncomeSummaryDialog form(&range);
        form.show();
        // Indexes 0, 1 and 2 give category, item and item group rows, as the data rows show; index
        // 1 of cboDate is the KOT date.
        form.cboReport->setCurrentIndex(kind);
        form.cboDate->setCurrentIndex(kotDate ? 1 : 0);
        refresh(form, range);
        QCOMPARE(summaryRows(form.grid), rows);
        // By bill date the totals equal the sales book's, because both cover the same printed
        // lines.
        QCOMPARE(totals(form), kotDate ? KotTotals : PeriodTotals);
        if (kind == 0)
            QCOMPARE(column(form.grid, "Code"), QStringList({"", ""}));
        QVERIFY(env.prompts().shown.empty());
    }

    // A changed choice waits for the next refresh, but Preview prints it at once; "Print" does
    // nothing. Printed: the common header, the period in either calendar, the grid's totals.
    void printedIncomeSummary()
    {
        TestEnv env;
        addFixture();
        DateRangeDialog range;
        IncomeSummaryDialog form(&range);
        form.show();
        refresh(form, range);
        const QStringList categories = summaryRows(form.grid);
        form.cboReport->setCurrentIndex(1);
        // Changing the kind does not reread the grid, so the category rows stay until the next
        // refresh.
        QCOMPARE(summaryRows(form.grid), categories);

        QStringList pages;
        int delivered = 0;
        ReportOutput::setSink([&](Report &r, const QString &) {
            pages = reportPages(r);
            ++delivered;
        });
        form.actPrint->trigger();
        // Print hands nothing to the sink.
        QCOMPARE(delivered, 0);
        for (const bool ad : {false, true}) {
            refresh(form, range, ad);
            // Preview prints the item view chosen above, even though the grid still shows
            // categories.
            form.actPreview->trigger();
            QCOMPARE(pages.size(), 1);
            const QString page = pages[0];
            const QString period =
                ad ? QString("From: 2026/11/17 To 2026/12/12") : QString("From: 2083/08/01 To 2083/08/26");
            // The item kind with bill date is labelled "Itemwise" and "Settlement Date". "4.00" is
            // a quantity printed with two decimals.
            for (const QString &text :
                 {Session::current().firmName, QString("Income Summary"), QString("Itemwise"),
                  QString("Settlement Date"), period, QString("Date: 2026/12/12"), AdToBsDate(QDate(2026, 12, 12)),
                  QString("Page 1 of 1"), QString("MOMO"), QString("4.00")})
                QVERIFY2(page.contains(text), qPrintable(text + "\n" + page));
            QCOMPARE(page.section("Total :", 1).section('\n', 0, 0).simplified(), PeriodTotals.join(' '));
        }

        // Showing the form again starts from "Category" and "BillDate".
        form.cboDate->setCurrentIndex(1);
        form.hide();
        form.show();
        QCOMPARE(form.cboReport->currentText(), QString("Category"));
        QCOMPARE(form.cboDate->currentText(), QString("BillDate"));

        // In an empty period the grid and totals are zero, and Preview hands over a report with no
        // pages.
        Session::current().fromDate = QDate(2026, 12, 8);
        refresh(form, range);
        QCOMPARE(form.grid->model()->rowCount(), 0);
        QCOMPARE(totals(form), QStringList(6, "0.00"));
        int pageCount = -1;
        ReportOutput::setSink([&](Report &r, const QString &) { pageCount = r.pageCount(); });
        form.actPreview->trigger();
        QCOMPARE(pageCount, 0);
    }

    void incomeSummaryLabels_data()
    {
        QTest::addColumn<QString>("reportType");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("labels"); // caption, reporton, dateon, id, particular
        const QString code = "Code", particular = "Particular", income = "Income Summary";
        QTest::newRow("Income 0") << "Income" << 0
                                  << QStringList{income, "Categorywise", "Order Date", code, particular};
        QTest::newRow("Income 1") << "Income" << 1
                                  << QStringList{income, "Itemwise", "Settlement Date", code, particular};
        QTest::newRow("Income 2") << "Income" << 2 << QStringList{income, "Itemwise", "Order Date", code, particular};
        // The Source type always uses the Settlement Summary caption, with Id and Source Name
        // columns and an empty dateon. Only reporton changes with kind: Credit, Cash or All.
        const QStringList source = {"Settlement Summary", "", "", "Id", "Source Name"};
        QStringList credit = source, cash = source, all = source;
        credit[1] = "Credit";
        cash[1] = "Cash";
        all[1] = "All";
        QTest::newRow("Source 0") << "Source" << 0 << credit;
        QTest::newRow("Source 1") << "Source" << 1 << cash;
        QTest::newRow("Source 2") << "Source" << 2 << all;
        // SourceLedger shows the same labels as Income for the same kind.
        QTest::newRow("SourceLedger 0") << "SourceLedger" << 0
                                        << QStringList{income, "Categorywise", "Order Date", code, particular};
        QTest::newRow("SourceLedger 1") << "SourceLedger" << 1
                                        << QStringList{income, "Itemwise", "Settlement Date", code, particular};
    }

    // The labels of each report type; the source reports list the printed checks charged to
    // a source by pay mode and source, whatever the kind.
    void incomeSummaryLabels()
    {
        QFETCH(QString, reportType);
        QFETCH(int, kind);
        QFETCH(QStringList, labels);
        TestEnv env;
        addFixture();
        QStringList shown;
        QStringList pages;
        ReportOutput::setSink([&](Report &r, const QString &) {
            for (const char *name : {"caption", "reporton", "dateon", "id", "particular"})
                shown << r.label(name).caption;
            pages = reportPages(r);
        });
        // This is called directly with the "orddate" date field for every data row.
        PrintIncomeSummary("Preview", kind, reportType, "orddate");
        QCOMPARE(shown, labels);
        QCOMPARE(pages.size(), 1);
        // Income pages are checked by their labels only.
        if (reportType == "Income")
            return;
        // The TRAVEL CO row holds AASP0000001's sums: amount 200, no discount, 200 after discount,
        // 20 charge, 28.60 VAT and 248.60 net. It appears exactly once for Credit, Cash and All
        // alike, together with the source's id 101.
        const QString line = pages[0].section("TRAVEL CO", 1).section('\n', 0, 0).simplified();
        QCOMPARE(line, QString("200.00 0.00 200.00 20.00 28.60 248.60"));
        QVERIFY(pages[0].contains("101"));
        QCOMPARE(pages[0].count("TRAVEL CO"), 1);
    }
};

// QTEST_MAIN builds the application object that the widgets need and runs each private slot as a
// test, calling cleanup after each one.
QTEST_MAIN(TestSalesReports)
#include "tst_salesreports.moc"
