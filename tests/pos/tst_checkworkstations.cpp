// Checks typed at several workstations at once, two of them often under one login: each
// keeps, saves and drops only its own lines, a KOT/BOT number or an item taken meanwhile at
// another workstation stops the save, a bill paid at its guest's check-out stays as it was
// paid, a room check is charged only to a guest still staying in its room, and a check saved,
// settled or unsettled meanwhile elsewhere is not written over. The program's own
// application object runs the forms, as it does on a desktop.

#include "Controls.h"
#include "OtherWorkstation.h"
#include "TestEnv.h"

#include "core/FrontDeskRoutines.h"
#include "core/PosCheck.h"
#include "core/Session.h"
#include "core/Settlement.h"
#include "frame/MasterGrid.h"
#include "frame/ProgramApplication.h"
#include "platform/Database.h"
#include "pos/CheckEntryDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

QString post(PosCheck &check, bool printed)
{
    Transaction t;
    const QString number = check.post(printed);
    t.commit();
    return number;
}

void addLine(PosCheck &check, const QString &kot)
{
    check.addLine({.itemNo = 101,
                   .qty = 1,
                   .rate = 100,
                   .particular = QStringLiteral("TEA"),
                   .kot = kot,
                   .type = QStringLiteral("KOT")});
}

// The demonstration items.
void add(PosCheck &check, int item, const QString &kot = QStringLiteral("1"), const QString &type = "KOT")
{
    const QString name = sqlValue("select particular from pitem where itemid=" + QString::number(item)).toString();
    const double rate = sqlValue("select rate from pitem where itemid=" + QString::number(item)).toDouble();
    check.addLine({.itemNo = item, .qty = 1, .rate = rate, .particular = name, .kot = kot, .type = type});
}

QStringList particulars(const PosCheck &check)
{
    QStringList names;
    for (const PosCheck::Line &line : check.lines())
        names << line.particular;
    return names;
}

// The saved lines of a table's checks, in the order they were typed.
QStringList savedLines(const QString &table)
{
    QStringList names;
    Query q;
    q.add("select particular from pdetail where tblno=:t order by sn");
    q.bind("t", table);
    q.open();
    for (; !q.eof(); q.next())
        names << q.str("particular");
    return names;
}

// The item lookup left without a choice: the boxes are typed into instead.
std::optional<ItemChoice> noItem(QWidget *)
{
    return std::nullopt;
}

// A line typed into the form's boxes and written with Enter in the KOT box.
void typeLine(CheckEntryDialog &form, int item, const QString &kot)
{
    form.txtItemNo->setText(QString::number(item));
    form.txtParticular->setText(
        sqlValue("select particular from pitem where itemid=" + QString::number(item)).toString());
    form.txtQty->setText("1");
    form.txtRate->setText(sqlValue("select rate from pitem where itemid=" + QString::number(item)).toString());
    form.cboKotType->setCurrentIndex(0);
    form.txtKot->setText(kot);
    form.txtKot->setFocus();
    QTest::keyClick(form.txtKot, Qt::Key_Return);
}

void startTable(CheckEntryDialog &form, const QString &table)
{
    form.txtTableNo->setFocus();
    form.txtTableNo->setText(table);
    QTest::keyClick(form.txtTableNo, Qt::Key_Return);
}

// Guest 104 SITA SHARMA checked in to room 201; returns the stay.
int checkInGuest104()
{
    execSql("insert into register (guestid, guestname) values (104, 'SITA SHARMA')");
    execSql("update roomrack set rmstatus='OC', guestid=104 where roomno=201");
    execSql("insert into inhouse (guestid, roomno, checkout) values (104, 201, 0)");
    return sqlValue("select chkinid from inhouse where guestid=104").toInt();
}

// What the front desk does to guest 104's stay: "check-out" (the balance paid) or "room
// change" to 202; nothing for any other text.
void frontDesk(const QString &what, int stay)
{
    Transaction t;
    if (what == "check-out")
        QVERIFY(postCheckOut({.chkInId = QString::number(stay),
                              .guestId = 104,
                              .roomNo = 201,
                              .shownBalance = guestBalance(104),
                              .tender = guestBalance(104),
                              .billTime = "10:00:00 AM"})
                    .saved);
    else if (what == "room change")
        postRoomChange(
            {.chkInId = QString::number(stay), .guestId = 104, .oldRoom = 201, .newRoom = 202, .billTime = "10:00 AM"});
    t.commit();
}

// The refusals of a check charged to guest 104's room 201 once he has left it.
const QString checkedOut = "Guest 104 SITA SHARMA has checked out of room 201: the check can no longer be charged to "
                           "the room. Nothing was saved.";
const QString moved = "Guest 104 SITA SHARMA has moved from room 201 to room 202: the check can no longer be charged "
                      "to room 201. Nothing was saved.";

// Runs a writing command in its own transaction; the text of its refusal, empty when it
// was committed.
QString refusalOf(const std::function<void()> &command)
{
    try {
        Transaction t;
        command();
        t.commit();
        return QString();
    } catch (const DbError &e) {
        return e.text();
    }
}

// A check's stored header, receipts and lines, to compare before and after a refused command.
QString stored(const QString &invNo)
{
    QStringList parts;
    Query q;
    q.add("select printed, settled, settleby, settldate, guestid, roomno, sourceid, amount from posbook where "
          "inv_no=:n union all select r_no, amount, userid, 0, 0, 0, 0, 0 from receipt where inv_no=:n union all "
          "select sn, itemid, qty, rate, discount, 0, 0, 0 from pdetail where inv_no=:n");
    q.bind("n", invNo);
    q.open();
    for (; !q.eof(); q.next()) {
        QStringList row;
        for (int c = 0; c < q.columnCount(); ++c)
            row << q.value(c).toString();
        parts << row.join(' ');
    }
    return parts.join(" | ");
}

QStringList errors(const RecordingPrompts &prompts)
{
    QStringList texts;
    for (const auto &shown : prompts.shown)
        if (shown.kind == "error")
            texts << shown.text;
    return texts;
}

} // namespace

class CheckWorkstationsTest : public QObject {
    Q_OBJECT
private slots:
    void aStaleCheckIsNotSavedOverTheCheckThatTookItsNumber_data()
    {
        QTest::addColumn<bool>("printed");
        QTest::newRow("printed") << true;
        QTest::newRow("kept open") << false;
    }

    void aStaleCheckIsNotSavedOverTheCheckThatTookItsNumber()
    {
        QFETCH(bool, printed);
        TestEnv env;
        execSql("insert into pitem (itemid, ittype, particular, rate) values (101, 'BEVERAGE', 'TEA', 100)");
        PosCheck here;
        here.tableNo = QStringLiteral("5");
        addLine(here, "1");
        const QString number = post(here, false);
        here.clear();
        QVERIFY(here.loadOpen(number));

        // The other workstation, with a scratch table of its own.
        Session::current().userId = 2;
        {
            PosCheck there;
            QVERIFY(there.loadOpen(number));
            post(there, true);
            there.clear();
            there.tableNo = QStringLiteral("6");
            addLine(there, "2");
            addLine(there, "2");
            QCOMPARE(post(there, false), number); // the number is free again
        }
        Session::current().userId = 1;

        addLine(here, "3");
        {
            Transaction t;
            QVERIFY_THROWS_EXCEPTION(DbError, here.post(printed));
        }
        QCOMPARE(sqlValue("select tblno from posbook where inv_no='" + number + "'").toString(), QString("6"));
        QCOMPARE(countRows("select count(*) from pdetail where inv_no='" + number + "'"), 2);
        QCOMPARE(countRows("select count(*) from posbook where tblno='5'"), 1); // printed once, not twice
    }

    // One login at two workstations: each check holds and saves the lines typed at its own
    // workstation. On one table the second save is refused and keeps its lines for the
    // open check the first one made.
    void checksTypedSideBySideSaveTheirOwnLines_data()
    {
        QTest::addColumn<QString>("tableB");
        QTest::newRow("two tables") << "10";
        QTest::newRow("one table") << "9";
    }
    void checksTypedSideBySideSaveTheirOwnLines()
    {
        QFETCH(QString, tableB);
        TestEnv env(true);
        OtherWorkstation b(env.databaseFile());
        PosCheck a;
        a.tableNo = "9";
        add(a, 107); // COCA COLA
        std::unique_ptr<PosCheck> atB;
        b.at([&] {
            atB = std::make_unique<PosCheck>();
            atB->tableNo = tableB;
            add(*atB, 108, "2", "BOT"); // EVEREST BEER
        });
        add(a, 106); // MINERAL WATER
        QCOMPARE(particulars(a), QStringList({"COCA COLA", "MINERAL WATER"}));
        QCOMPARE(a.totals().amount, QString("150.00"));
        post(a, false);
        QCOMPARE(savedLines("9"), QStringList({"COCA COLA", "MINERAL WATER"}));

        QStringList linesAtB;
        QString refusal;
        b.at([&] {
            linesAtB = particulars(*atB);
            try {
                post(*atB, false);
            } catch (const DbError &e) {
                refusal = e.text();
            }
            atB.reset();
        });
        QCOMPARE(linesAtB, QStringList({"EVEREST BEER"}));
        if (tableB == "9") {
            QVERIFY(refusal.startsWith("Table 9 has the open check AHPS0000001 already"));
            QCOMPARE(savedLines("9"), QStringList({"COCA COLA", "MINERAL WATER"}));
        } else {
            QCOMPARE(refusal, QString());
            QCOMPARE(savedLines("10"), QStringList({"EVEREST BEER"}));
        }
        // Dropping its lines at B left A's scratch lines working.
        a.clear();
        add(a, 106);
        QCOMPARE(particulars(a), QStringList({"MINERAL WATER"}));
    }

    // Check entry opened and closed at another workstation of the same login: the form
    // here goes on typing, saving and starting checks.
    void closingCheckEntryAtOneLeavesTheOtherWorking()
    {
        TestEnv env(true);
        Session::current().config.basedOn = "TABLE";
        OtherWorkstation b(env.databaseFile());
        CheckEntryDialog a(CheckEntryDialog::Mode::Entry);
        a.dialogs.chooseItem = noItem;
        a.show();
        startTable(a, "9");
        typeLine(a, 107, "1");
        b.at([&] {
            CheckEntryDialog there(CheckEntryDialog::Mode::Entry);
            there.dialogs.chooseItem = noItem;
            there.show();
            startTable(there, "9");
            typeLine(there, 108, "2");
            env.prompts().answers = {Prompts::Yes};
            there.btnClose->click(); // "Abort Billing", and the form is gone
        });
        typeLine(a, 106, "1");
        QCOMPARE(particulars(a.check()), QStringList({"COCA COLA", "MINERAL WATER"}));
        env.prompts().answers = {Prompts::Yes};
        a.btnSave->click();
        QCOMPARE(env.prompts().last(), QString("Check: AHPS0000001"));
        QCOMPARE(savedLines("9"), QStringList({"COCA COLA", "MINERAL WATER"}));
        startTable(a, "11");
        typeLine(a, 104, "3");
        QCOMPARE(particulars(a.check()), QStringList({"CHICKEN MOMO"}));
        QVERIFY(errors(env.prompts()).isEmpty());
        QVERIFY(a.isVisible());
    }

    // A number typed while it was free, saved meanwhile on another check: the save is
    // refused with nothing written and the lines kept. Numbers compare by value.
    void aKotNumberSavedMeanwhileStopsTheSave_data()
    {
        QTest::addColumn<QString>("typedHere");
        QTest::addColumn<QString>("savedThere");
        QTest::newRow("777") << "777"
                             << "777";
        QTest::newRow("015 and 15") << "015"
                                    << "15";
    }
    void aKotNumberSavedMeanwhileStopsTheSave()
    {
        QFETCH(QString, typedHere);
        QFETCH(QString, savedThere);
        TestEnv env(true);
        OtherWorkstation c(env.databaseFile());
        PosCheck b;
        b.tableNo = "40";
        add(b, 107, "3", "KOT");
        add(b, 108, typedHere, "BOT");
        QString savedAtC;
        c.at([&] {
            PosCheck atC;
            atC.tableNo = "41";
            add(atC, 108, savedThere, "BOT");
            savedAtC = post(atC, false);
        });
        try {
            Transaction t;
            b.post(false);
            QFAIL("saved under a number saved meanwhile");
        } catch (const DbError &e) {
            QCOMPARE(e.text(), "KOT/BOT Already Exists: BOT " + typedHere + ". Nothing was saved.");
        }
        QCOMPARE(countRows("select count(*) from posbook"), 1);
        QCOMPARE(countRows("select count(*) from pdetail"), 1);
        QCOMPARE(b.lines().size(), 2);

        // A number the check carried when it was loaded is its own, and a KOT is no BOT.
        c.at([&] {
            PosCheck atC;
            QVERIFY(atC.loadOpen(savedAtC));
            add(atC, 104, savedThere, "KOT");
            QCOMPARE(post(atC, false), savedAtC);
        });
        QCOMPARE(countRows("select count(*) from pdetail where inv_no='" + savedAtC + "'"), 2);
    }

    void anItemDeletedMeanwhileStopsTheSave()
    {
        TestEnv env(true);
        OtherWorkstation other(env.databaseFile());
        PosCheck check;
        check.tableNo = "9";
        add(check, 107);
        add(check, 106);
        other.at([] { execSql("delete from pitem where itemid=106"); });
        try {
            Transaction t;
            check.post(true);
            QFAIL("saved with an item that no longer exists");
        } catch (const DbError &e) {
            QCOMPARE(e.text(), QString("Item 106 MINERAL WATER no longer exists: it was deleted at another "
                                       "workstation. Nothing was saved."));
        }
        QCOMPARE(countRows("select count(*) from posbook") + countRows("select count(*) from pdetail"), 0);
        QCOMPARE(check.lines().size(), 2);
    }

    // A room check, new or loaded open, saved after its guest checked out or moved at another
    // workstation would be charged to a stay that no longer pays it.
    void aRoomCheckIsChargedOnlyToAGuestStillInTheRoom_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("new, after the check-out") << false << false << "check-out" << checkedOut;
        QTest::newRow("new and printed, after a room change") << false << true << "room change" << moved;
        QTest::newRow("loaded, after the check-out") << true << false << "check-out" << checkedOut;
        QTest::newRow("loaded and printed, after a room change") << true << true << "room change" << moved;
        QTest::newRow("new, the guest still in the room") << false << false << ""
                                                          << "";
        QTest::newRow("loaded and printed, the guest still in the room") << true << true << ""
                                                                         << "";
    }
    void aRoomCheckIsChargedOnlyToAGuestStillInTheRoom()
    {
        QFETCH(bool, loaded);
        QFETCH(bool, printed);
        QFETCH(QString, elsewhere);
        QFETCH(QString, refusal);
        TestEnv env(true);
        const int stay = checkInGuest104();
        PosCheck check;
        QString openNo;
        if (loaded) {
            check.room = true;
            check.tableNo = "201";
            check.guestId = 104;
            add(check, 107); // COCA COLA
            openNo = post(check, false);
            check.clear();
            QVERIFY(check.loadOpenOf("201", true, 104));
            QCOMPARE(check.guestName, QString("SITA SHARMA"));
        } else {
            // As the in-house lookup gives the room's guest.
            check.room = true;
            check.tableNo = "201";
            check.guestId = 104;
            check.guestName = "SITA SHARMA";
        }
        add(check, 108, "2", "BOT"); // EVEREST BEER
        OtherWorkstation other(env.databaseFile());
        other.at([&] { frontDesk(elsewhere, stay); });
        const QString before = stored(openNo);
        const int checks = countRows("select count(*) from posbook");

        QString number;
        QCOMPARE(refusalOf([&] { number = check.post(printed); }), refusal);
        if (refusal.isEmpty()) {
            QCOMPARE(sqlValue("select guestid from posbook where inv_no='" + number + "'").toInt(), 104);
            QCOMPARE(sqlValue("select roomno from posbook where inv_no='" + number + "'").toInt(), 201);
            QCOMPARE(countRows("select count(*) from pdetail where inv_no='" + number + "'"), loaded ? 2 : 1);
            return;
        }
        QCOMPARE(countRows("select count(*) from posbook"), checks);
        QCOMPARE(stored(openNo), before);
        QCOMPARE(particulars(check), loaded ? QStringList({"COCA COLA", "EVEREST BEER"}) : QStringList{"EVEREST BEER"});
        QVERIFY(check.mustReload());
    }

    // Table 9's open check loaded at two workstations and saved at the other one first: the
    // save here says so, keeps the lines in sight, and the table is loaded again in the same
    // form, its lines added and saved.
    void anOpenCheckSavedAgainElsewhereIsLoadedAgainInTheForm()
    {
        TestEnv env(true);
        Session::current().config.basedOn = "TABLE";
        {
            PosCheck first;
            first.tableNo = "9";
            add(first, 107, "1");
            post(first, false);
        }
        CheckEntryDialog form(CheckEntryDialog::Mode::Entry);
        form.dialogs.chooseItem = noItem;
        form.show();
        startTable(form, "9");
        // The table of a loaded open check is fixed and looks it, as the server and covers.
        QVERIFY(!form.txtTableNo->isEnabled() && looksUntypeable(form.txtTableNo));
        typeLine(form, 106, "5");
        OtherWorkstation other(env.databaseFile());
        other.at([&] {
            PosCheck there;
            QVERIFY(there.loadOpenOf("9", false));
            add(there, 104, "6");
            post(there, false);
        });
        env.prompts().answers = {Prompts::Yes};
        form.btnSave->click();
        QCOMPARE(errors(env.prompts()),
                 QStringList{"Check AHPS0000001 was saved again at another workstation after it was loaded here. "
                             "Load table 9 again and add the lines to it. Nothing was saved."});
        QCOMPARE(savedLines("9"), QStringList({"COCA COLA", "CHICKEN MOMO"}));
        QCOMPARE(particulars(form.check()), QStringList({"COCA COLA", "MINERAL WATER"}));
        QCOMPARE(form.gridLines->rows()->rowCount(), 2);
        QVERIFY(form.txtTableNo->isEnabled() && form.cboTableRoom->isEnabled());

        startTable(form, "9");
        QCOMPARE(particulars(form.check()), QStringList({"COCA COLA", "CHICKEN MOMO"}));
        typeLine(form, 106, "5");
        env.prompts().reset();
        env.prompts().answers = {Prompts::Yes};
        form.btnSave->click();
        QCOMPARE(env.prompts().last(), QString("Check: AHPS0000001"));
        QCOMPARE(savedLines("9"), QStringList({"COCA COLA", "CHICKEN MOMO", "MINERAL WATER"}));
    }

    // A bill loaded in Edit Printed Check or Allowance Check and changed at another
    // workstation before it is saved or unsettled here: settled (in cash, to a room), edited,
    // settled again, or its guest gone from the room it is charged to. Nothing is written over
    // what the other workstation did; the same command with nothing done meanwhile goes through.
    void aBillChangedElsewhereIsNotSavedOrUnsettled_data()
    {
        QTest::addColumn<bool>("allowance");
        QTest::addColumn<QString>("settledAs"); // before it is loaded here
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("refusal");
        const QString bill = "Bill AHSP0000001 %1 at another workstation after it was loaded here. Load it again. "
                             "Nothing was saved.";
        QTest::newRow("edit, settled in cash") << false << ""
                                               << "cash" << bill.arg("was settled in cash (receipt AHRE0000001)");
        QTest::newRow("edit, settled to a room") << false << ""
                                                 << "room" << bill.arg("was settled to room 201");
        QTest::newRow("edit, edited") << false << ""
                                      << "edit" << bill.arg("was edited");
        QTest::newRow("edit, nothing") << false << ""
                                       << ""
                                       << "";
        QTest::newRow("allowance, edited") << true << "cash"
                                           << "edit" << bill.arg("was edited");
        QTest::newRow("allowance, settled again")
            << true << "cash"
            << "settle again" << bill.arg("was settled again in cash (receipt AHRE0000002)");
        QTest::newRow("allowance, nothing") << true << "cash"
                                            << ""
                                            << "";
        QTest::newRow("edit a room bill, guest moved") << false << "room"
                                                       << "room change" << moved;
        QTest::newRow("allowance of a room bill, guest moved") << true << "room"
                                                               << "room change" << moved;
        QTest::newRow("edit a ledger bill, guest checked out") << false << "ledger"
                                                               << "check-out" << checkedOut;
        // Unsettled, a ledger bill stays the business source's, whoever has left.
        QTest::newRow("allowance of a ledger bill, guest checked out") << true << "ledger"
                                                                       << "check-out"
                                                                       << "";
        QTest::newRow("edit a room bill, guest still in") << false << "room"
                                                          << ""
                                                          << "";
    }
    void aBillChangedElsewhereIsNotSavedOrUnsettled()
    {
        QFETCH(bool, allowance);
        QFETCH(QString, settledAs);
        QFETCH(QString, elsewhere);
        QFETCH(QString, refusal);
        TestEnv env(true);
        const int stay = checkInGuest104();
        const auto settle = [](const QString &invNo, const QString &as) {
            Transaction t;
            if (as == "cash")
                SettleCheck(invNo, SettlementKind::Cash, 0, 0, 0);
            else if (as == "room")
                SettleCheck(invNo, SettlementKind::Inhouse, 201, 104, 0);
            else if (as == "ledger")
                SettleCheck(invNo, SettlementKind::Ledger, 201, 104, 101);
            t.commit();
        };
        QString bill;
        {
            PosCheck table;
            table.tableNo = "5";
            add(table, 104); // CHICKEN MOMO
            bill = post(table, true);
        }
        settle(bill, settledAs);
        PosCheck check;
        QVERIFY(allowance ? check.loadSettled(bill) : check.loadPrinted(bill));
        if (!allowance)
            add(check, 107, "2");

        OtherWorkstation other(env.databaseFile());
        other.at([&] {
            if (elsewhere == "edit") {
                PosCheck there;
                QVERIFY(there.loadPrinted(bill));
                add(there, 106, "3");
                post(there, true);
            } else if (elsewhere == "settle again") {
                PosCheck there;
                QVERIFY(there.loadSettled(bill));
                QCOMPARE(refusalOf([&] { there.unsettle(); }), QString());
                settle(bill, "cash");
            } else if (elsewhere == "cash" || elsewhere == "room") {
                settle(bill, elsewhere);
            } else {
                frontDesk(elsewhere, stay);
            }
        });
        const QString before = stored(bill);

        QCOMPARE(refusalOf([&] {
                     if (allowance)
                         check.unsettle();
                     else
                         check.post(true);
                 }),
                 refusal);
        if (refusal.isEmpty()) {
            QCOMPARE(sqlValue("select settled from posbook where inv_no='" + bill + "'").toInt(), 0);
            QCOMPARE(sqlValue("select sum(amount) from receipt where inv_no='" + bill + "'").toDouble(), 0.0);
            QCOMPARE(countRows("select count(*) from pdetail where inv_no='" + bill + "'"), allowance ? 1 : 2);
            return;
        }
        QCOMPARE(stored(bill), before);
        QVERIFY(check.mustReload());
    }

    // A room check that the guest's check-out paid: Edit Printed Check and Allowance Check
    // neither load it nor, when the check-out came after the load, save or unsettle it.
    void aBillPaidAtCheckOutIsNotChangedOrUnsettled_data()
    {
        QTest::addColumn<bool>("allowance");
        QTest::addColumn<bool>("checkedOutAfterLoading");
        QTest::newRow("edit printed") << false << false;
        QTest::newRow("edit printed, check-out after the load") << false << true;
        QTest::newRow("allowance") << true << false;
        QTest::newRow("allowance, check-out after the load") << true << true;
    }
    void aBillPaidAtCheckOutIsNotChangedOrUnsettled()
    {
        QFETCH(bool, allowance);
        QFETCH(bool, checkedOutAfterLoading);
        TestEnv env(true);
        execSql("insert into register (guestid, guestname) values (7, 'RAM BAHADUR')");
        execSql("update roomrack set rmstatus='OC', guestid=7 where roomno=201");
        execSql("insert into inhouse (guestid, roomno, checkout) values (7, 201, 0)");
        QString bill;
        {
            PosCheck check;
            check.room = true;
            check.tableNo = "201";
            check.guestId = 7;
            add(check, 104);
            Transaction t;
            bill = check.post(true);
            SettleCheck(bill, SettlementKind::Inhouse, 201, 7, 0);
            t.commit();
        }
        const QString checkOut = "update inhouse set checkout=1 where guestid=7";
        const QString refusal = "Check " + bill +
                                " was paid at the guest's check-out: it cannot be %1. Nothing was "
                                "written.";
        const QString stored = "select count(*) from posbook where settled=1 and amount=380 and inv_no='" + bill + "'";

        if (!checkedOutAfterLoading) {
            execSql(checkOut);
            CheckEntryDialog form(allowance ? CheckEntryDialog::Mode::Allowance : CheckEntryDialog::Mode::EditPrinted);
            form.show();
            form.txtCheckNo->setText(bill);
            QTest::keyClick(form.txtCheckNo, Qt::Key_Return);
            QCOMPARE(errors(env.prompts()), QStringList({refusal.arg("changed or unsettled")}));
            QVERIFY(form.check().lines().isEmpty());
            QCOMPARE(countRows(stored), 1);
            return;
        }
        PosCheck check;
        QVERIFY(allowance ? check.loadSettled(bill) : check.loadPrinted(bill));
        OtherWorkstation other(env.databaseFile());
        other.at([&] { execSql(checkOut); });
        add(check, 106);
        try {
            Transaction t;
            if (allowance)
                UnsettleCheck(bill);
            else
                check.post(true);
            QFAIL("a bill paid at check-out was changed");
        } catch (const DbError &e) {
            QCOMPARE(e.text(), refusal.arg(allowance ? "unsettled" : "changed"));
        }
        QCOMPARE(countRows(stored), 1);
    }
};

int main(int argc, char *argv[])
{
    ProgramApplication app(argc, argv);
    CheckWorkstationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_checkworkstations.moc"
