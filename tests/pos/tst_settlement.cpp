/*
 * Tests the settling of a posted POS check. Cash must write one receipt of the check's stored net
 * and clear the room, guest and source on the posbook row; room and ledger settlements write no
 * receipt and keep them. It also covers what SettleDialog refuses: a missing or vacant room, a
 * missing source, a date past the fiscal end, a check paid at check-out, and data changed on a
 * second connection while the confirmation question is open. The last test covers CopiesDialog.
 * Each slot builds its own TestEnv, and most start from printedRoomCheck. Answers are queued on
 * the installed prompts before the click that asks the question.
 */
#include "ModalDriver.h"
#include "RacingPrompts.h"
#include "TestEnv.h"

#include "core/PosCheck.h"
#include "core/Session.h"
#include "core/Settlement.h"
#include "platform/Database.h"
#include "pos/CopiesDialog.h"
#include "pos/SettleDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// Guest 7 staying in room 201, source 101, and the printed room check of guest 7: SOUP
// 100.00 with 10 % service charge and 13 % VAT and a line of 20.00 whose item has no
// category. Its stored net is 144.30, while the check form's net box leaves the 20.00 out.
QString printedRoomCheck()
{
    execSql("insert into register (guestid, guestname) values (7, 'RAM BAHADUR')");
    execSql("insert into roomrack (roomno, rmstatus, guestid) values (201, 'OC', 7)");
    // Room 202 is vacant with guest 0, so tests can pick a room with nobody to charge or move
    // guest 7 into it.
    execSql("insert into roomrack (roomno, rmstatus, guestid) values (202, 'VC', 0)");
    execSql("insert into inhouse (guestid, roomno, checkout) values (7, 201, 0)");
    execSql("insert into bsource (sourceid, sourcenm) values (101, 'TRAVEL DESK')");
    // SOUP: 100 plus 10 % service is 110, and 13 % VAT on that is 14.30, giving 124.30; adding
    // FLOWERS' 20.00 makes the stored 144.30.
    execSql("insert into pitem (itemid, ittype, particular, rate, vat, scharge) values (101, 'FOOD', 'SOUP', 100, 13, "
            "10)");
    execSql("insert into pitem (itemid, ittype, particular, rate, vat, scharge) values (102, '', 'FLOWERS', 20, 0, 0)");
    PosCheck check;
    // A room check on table 201 for guest 7; the settle tests later pick this room and guest
    // again.
    check.room = true;
    check.tableNo = "201";
    check.guestId = 7;
    check.addLine({.itemNo = 101, .qty = 1, .rate = 100, .particular = "SOUP", .kot = "1", .type = "KOT"});
    check.addLine({.itemNo = 102, .qty = 1, .rate = 20, .particular = "FLOWERS", .kot = "1", .type = "KOT"});
    Transaction t;
    // Posted in a transaction committed before returning, so the dialog and a second connection
    // see the rows; the tests then read printed=1.
    const QString no = check.post(true);
    t.commit();
    return no;
}

struct Stored {
    int settled, printed, roomno, guestid, sourceid;
};

// Reads the posbook row of invNo; the five fields are compared together as one list.
Stored stored(const QString &invNo)
{
    Query q;
    q.add("select * from posbook where inv_no=:n");
    q.bind("n", invNo);
    q.open();
    return {q.integer("settled"), q.integer("printed"), q.integer("roomno"), q.integer("guestid"),
            q.integer("sourceid")};
}

// Counts every receipt, not only those of one check, so rows inserted by a test are counted too.
int receipts()
{
    return countRows("select count(*) from receipt");
}

// QVERIFY here only returns from this helper, so the calling test carries on even if the window
// never becomes active.
void showActive(QWidget *form)
{
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void chooseRoom(SettleDialog &dialog, const QString &room)
{
    // Return in the room box looks up the occupant; the tests then expect the guest id and name
    // filled in.
    dialog.txtRoomNo->setFocus();
    QTest::keyClicks(dialog.txtRoomNo, room);
    QTest::keyClick(dialog.txtRoomNo, Qt::Key_Return);
}

// The source lookup opens on entering the source box; the first source is taken.
void chooseFirstSource(SettleDialog &dialog)
{
    // Registered before the focus change because entering the box opens the lookup modally;
    // QTRY_COMPARE then waits for the code to appear.
    whenModal([](QWidget *lookup) { static_cast<QDialog *>(lookup)->accept(); });
    dialog.txtSourceId->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(dialog.txtSourceId->text(), QString("101"));
}

} // namespace

class TestSettlement : public QObject {
    Q_OBJECT

private slots:
    void cashWritesOneReceiptOfTheStoredNet()
    {
        TestEnv env;
        const QString no = printedRoomCheck();
        // An existing receipt AHRE0000004 makes the next number AHRE0000005; it is also why
        // receipts() ends at 2.
        execSql("insert into receipt (r_no, fy, firm, amount) values ('AHRE0000004', 'A', 1, 5)");
        SettleDialog dialog(no);
        QCOMPARE(dialog.windowTitle(), QString("Pos Sales Settle"));
        // The room panel stays hidden for the kind the dialog opens with.
        QVERIFY(dialog.pnlRoom->isHidden());
        // The Yes is queued before the click because the click asks the question and settles
        // before returning.
        env.prompts().answers.push_back(Prompts::Yes);
        dialog.btnSettle->click();
        QCOMPARE(env.prompts().shown.back().caption, QString("Settle By "));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.receiptNo(), QString("AHRE0000005"));
        Query r;
        r.add("select * from receipt where r_no='AHRE0000005'");
        r.open();
        // The receipt takes the stored 144.30, FLOWERS included, not the form's net box.
        QCOMPARE(r.number("amount"), 144.30);
        QCOMPARE(r.str("inv_no"), no);
        QCOMPARE(r.str("r_type"), QString("Settle"));
        QCOMPARE(r.str("ddate"), QString("2026/12/12"));
        const Stored s = stored(no);
        // After cash the room, guest and source are all 0, though the check was posted for room
        // 201 and guest 7.
        QCOMPARE(QList<int>({s.settled, s.printed, s.roomno, s.guestid, s.sourceid}), QList<int>({1, 1, 0, 0, 0}));
        QCOMPARE(sqlValue("select settldate from posbook where inv_no='" + no + "'").toString(), QString("2026/12/12"));
        QCOMPARE(receipts(), 2);
    }

    // 3.00 - 0.30 + 0.27 + 0.39 sums in SQL to 3.3600000000000003: the receipt holds 3.36,
    // which an exact comparison finds.
    void theCashReceiptIsStoredToThePaisa()
    {
        TestEnv env;
        execSql("insert into pitem (itemid, ittype, particular, rate, vat, scharge) values (101, 'FOOD', 'TEA', 3, 13, "
                "10)");
        PosCheck check;
        check.tableNo = "5";
        check.addLine({.itemNo = 101, .qty = 1, .rate = 3, .particular = "TEA", .kot = "1", .type = "KOT"});
        // 10 percent for category 0 gives the 0.30 taken off the 3.00.
        check.setCategoryPercent(0, "10");
        Transaction t;
        const QString no = check.post(true);
        // Called directly, in the same transaction as the post, with no room, guest or source.
        SettleCheck(no, SettlementKind::Cash, 0, 0, 0);
        t.commit();
        // An exact SQL match on 3.36 finds the row only if the amount was rounded before it was
        // stored.
        QCOMPARE(countRows("select count(*) from receipt where amount=3.36 and inv_no='" + no + "'"), 1);
    }

    void roomAndLedgerWriteNoReceipt_data()
    {
        QTest::addColumn<bool>("ledgerFirst");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("sourceid");
        QTest::newRow("to the room") << false << int(SettlementKind::Inhouse) << 0;
        QTest::newRow("to a ledger") << false << int(SettlementKind::Ledger) << 101;
        // Picks a room and source under Ledger first, so switching to Inhouse must clear them and
        // leave sourceid 0.
        QTest::newRow("ledger, then switched to the room") << true << int(SettlementKind::Inhouse) << 0;
    }
    void roomAndLedgerWriteNoReceipt()
    {
        QFETCH(bool, ledgerFirst);
        QFETCH(int, kind);
        QFETCH(int, sourceid);
        TestEnv env;
        const QString no = printedRoomCheck();
        SettleDialog dialog(no);
        showActive(&dialog);
        if (ledgerFirst) {
            // The combo index is the SettlementKind value, so the list order follows the enum.
            dialog.cboSettleFrom->setCurrentIndex(int(SettlementKind::Ledger));
            chooseRoom(dialog, "201");
            chooseFirstSource(dialog);
        }
        dialog.cboSettleFrom->setCurrentIndex(kind);
        // Every change of kind empties all five boxes, including what the ledger pass picked.
        for (QLineEdit *box :
             {dialog.txtRoomNo, dialog.txtGuestId, dialog.txtGuestName, dialog.txtSourceId, dialog.txtSourceName})
            QVERIFY(box->text().isEmpty());
        QVERIFY(dialog.pnlRoom->isVisible());
        QCOMPARE(dialog.txtSourceId->isVisible(), kind == int(SettlementKind::Ledger));
        chooseRoom(dialog, "201");
        QCOMPARE(dialog.txtGuestName->text(), QString("RAM BAHADUR"));
        QCOMPARE(dialog.txtGuestId->text(), QString("7"));
        if (kind == int(SettlementKind::Ledger))
            chooseFirstSource(dialog);
        env.prompts().answers.push_back(Prompts::Yes);
        dialog.btnSettle->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Stored s = stored(no);
        // Both kinds keep room 201 and guest 7; only a ledger settle stores source 101.
        QCOMPARE(QList<int>({s.settled, s.printed, s.roomno, s.guestid, s.sourceid}),
                 QList<int>({1, 1, 201, 7, sourceid}));
        QCOMPARE(receipts(), 0);
    }

    // Enter in the kind list moves into the room box, which opens the picker of occupied
    // rooms; its row gives the room and the occupant.
    void theRoomIsChosenFromTheOccupiedRooms()
    {
        TestEnv env;
        const QString no = printedRoomCheck();
        SettleDialog dialog(no);
        showActive(&dialog);
        dialog.cboSettleFrom->setCurrentIndex(int(SettlementKind::Inhouse));
        dialog.cboSettleFrom->setFocus();
        QStringList listed;
        // Only occupied rooms are listed, so vacant 202 is absent whatever the window title says.
        whenModal([&listed](QWidget *picker) {
            QCOMPARE(picker->windowTitle(), QString("Vaccant Room List"));
            auto *grid = picker->findChild<QTableView *>("grid");
            for (int row = 0; row < grid->model()->rowCount(); ++row)
                listed << grid->model()->index(row, 0).data().toString();
            QTest::keyClick(grid, Qt::Key_Escape);
        });
        // Return in the kind list moves focus into the room box, and that opens the picker.
        QTest::keyClick(dialog.cboSettleFrom, Qt::Key_Return);
        QTRY_COMPARE(dialog.txtRoomNo->text(), QString("201"));
        QCOMPARE(listed, QStringList({"201"}));
        QCOMPARE(dialog.txtGuestName->text(), QString("RAM BAHADUR"));
        QCOMPARE(dialog.txtGuestId->text(), QString("7"));
        // After the room is taken, focus moves on to the guest name box.
        QCOMPARE(dialog.focusWidget(), dialog.txtGuestName);
    }

    void missingRoomOrSourceIsNotSettled()
    {
        TestEnv env;
        const QString no = printedRoomCheck();
        SettleDialog dialog(no);
        showActive(&dialog);
        dialog.cboSettleFrom->setCurrentIndex(int(SettlementKind::Inhouse));
        dialog.btnSettle->click(); // no room: no question
        // The check happens before any question, so nothing was queued and only this message
        // shows.
        QCOMPARE(env.prompts().texts(), QStringList({"Enter a room number from 1 to 99999999."}));
        env.prompts().reset();
        chooseRoom(dialog, "202"); // a vacant room has nobody to charge
        QVERIFY(dialog.txtGuestName->text().isEmpty());
        dialog.btnSettle->click();
        QCOMPARE(env.prompts().texts(), QStringList({"Room 202 has no guest staying in it."}));
        // Switching kinds clears the boxes, so room 201 is entered again before trying the ledger
        // without a source.
        dialog.cboSettleFrom->setCurrentIndex(int(SettlementKind::Ledger));
        chooseRoom(dialog, "201");
        dialog.btnSettle->click(); // no source
        // Since the reset only one prompt showed, so the missing source stops the settle before
        // the question.
        QCOMPARE(env.prompts().shown.size(), size_t(1));
        QCOMPARE(stored(no).settled, 0);
    }

    void outsideTheFiscalPeriodOnlyCashIsRefused()
    {
        TestEnv env;
        const QString no = printedRoomCheck();
        // The fiscal end is one day before the settle date 2026/12/12 that the cash test stores.
        Session::current().fiscalEnd = QDate(2026, 12, 11);
        {
            SettleDialog dialog(no);
            // No answer is queued: cash is refused before any question is asked.
            dialog.btnSettle->click();
            QCOMPARE(env.prompts().texts(), QStringList({"The Date Is Beyond Fiscal Period"}));
            QCOMPARE(stored(no).settled, 0);
            QCOMPARE(receipts(), 0);
        }
        // The first dialog was destroyed with its block; the same date is accepted for a
        // settlement to the room.
        SettleDialog dialog(no);
        showActive(&dialog);
        dialog.cboSettleFrom->setCurrentIndex(int(SettlementKind::Inhouse));
        chooseRoom(dialog, "201");
        env.prompts().answers.push_back(Prompts::Yes);
        dialog.btnSettle->click();
        QCOMPARE(stored(no).settled, 1);
    }

    void twoWorkstationsSettlingOneCheckWriteOneReceipt()
    {
        TestEnv env;
        const QString no = printedRoomCheck();
        // A second connection to the same database file stands for another workstation.
        Connection &other = Database::open("otherWorkstation", env.databaseFile());
        auto prompts = std::make_unique<RacingPrompts>();
        RacingPrompts &racing = *prompts;
        // Replaces the TestEnv prompts, so the rest of the test reads racing rather than
        // env.prompts().
        Prompts::install(std::move(prompts));
        // While the question is open, the other workstation settles the check in cash.
        racing.duringQuestion = [&] {
            other.execute("update posbook set settled=1 where inv_no='" + no + "'");
            other.execute("insert into receipt (r_no, fy, firm, inv_no, amount, r_type) values ('AHRE0000001', 'A', "
                          "1, '" +
                          no + "', 144.30, 'Settle')");
        };
        racing.answers.push_back(Prompts::Yes);
        SettleDialog dialog(no);
        dialog.btnSettle->click();
        // The only receipt is the other workstation's: the dialog tests settled again after the
        // question and writes nothing.
        QCOMPARE(receipts(), 1);
        QCOMPARE(racing.shown.back().kind, QString("error"));
        QVERIFY(racing.last().contains("not waiting for settlement"));
        QVERIFY(dialog.result() != QDialog::Accepted);
        Database::close("otherWorkstation");
    }

    // The room and the source are picked before the question; the settle tests them
    // again: nothing is written and the dialog keeps what was picked.
    void whatWasPickedIsTestedAgainAtTheSettle_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("message");
        QTest::newRow("source deleted") << int(SettlementKind::Ledger) << "delete from bsource where sourceid=101"
                                        << "Business source 101 no longer exists: it was deleted at another "
                                           "workstation. Nothing was saved.";
        QTest::newRow("guest moved to another room")
            << int(SettlementKind::Inhouse)
            << "update inhouse set roomno=202 where guestid=7; update roomrack set rmstatus='VD', guestid=0 where "
               "roomno=201; update roomrack set rmstatus='OC', guestid=7 where roomno=202"
            << "Room 201 no longer holds guest 7: it was changed at another workstation. Nothing was written.";
    }
    void whatWasPickedIsTestedAgainAtTheSettle()
    {
        QFETCH(int, kind);
        QFETCH(QString, elsewhere);
        QFETCH(QString, message);
        TestEnv env;
        const QString no = printedRoomCheck();
        Connection &other = Database::open("otherWorkstation", env.databaseFile());
        SettleDialog dialog(no);
        showActive(&dialog);
        dialog.cboSettleFrom->setCurrentIndex(kind);
        chooseRoom(dialog, "201");
        if (kind == int(SettlementKind::Ledger))
            chooseFirstSource(dialog);
        auto prompts = std::make_unique<RacingPrompts>();
        RacingPrompts &racing = *prompts;
        Prompts::install(std::move(prompts));
        racing.duringQuestion = [&] {
            // The data holds several statements joined by "; ", and each runs on its own.
            for (const QString &statement : elsewhere.split("; "))
                other.execute(statement);
        };
        racing.answers.push_back(Prompts::Yes);
        dialog.btnSettle->click();
        QCOMPARE(racing.shown.back().kind, QString("error"));
        QCOMPARE(racing.last(), message);
        QCOMPARE(stored(no).settled, 0);
        // On this refusal the dialog stays open and keeps the guest that was picked.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.txtGuestId->text(), QString("7"));
        Database::close("otherWorkstation");
    }

    void aCheckPaidAtCheckOutIsNotSettledAgainInCashOrToALedger()
    {
        TestEnv env;
        const QString no = printedRoomCheck();
        // Marks guest 7 as checked out, the state that the check-out refusal in SettleCheck is
        // tested against.
        execSql("update inhouse set checkout=1 where guestid=7");
        for (SettlementKind kind : {SettlementKind::Cash, SettlementKind::Ledger}) {
            // Each kind gets its own transaction, which is never committed.
            Transaction t;
            try {
                SettleCheck(no, kind, 201, 7, 101);
                QFAIL("settled although paid at check-out");
            } catch (const DbError &e) {
                QVERIFY(e.text().contains("paid at the guest's check-out"));
            }
        }
        QCOMPARE(stored(no).settled, 0);
        Transaction t;
        // An Inhouse settle is still allowed and returns an empty string because it writes no
        // receipt.
        QCOMPARE(SettleCheck(no, SettlementKind::Inhouse, 201, 7, 0), QString());
        t.commit();
        QCOMPARE(stored(no).settled, 1);
        QCOMPARE(receipts(), 0);
    }

    void copiesStartAtTheConfiguredNumber()
    {
        TestEnv env;
        // The dialog's starting number comes from the INVCOPY config row.
        execSql("update config set value='2' where item='INVCOPY'");
        CopiesDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("No of Copies"));
        QCOMPARE(dialog.txtCopies->text(), QString("2"));
        showActive(&dialog);
        QTest::keyClicks(dialog.txtCopies, "a1b"); // replaces the number offered, kept as typed, and refused
        QCOMPARE(dialog.txtCopies->text(), QString("a1b"));
        QTest::keyClick(dialog.txtCopies, Qt::Key_Return);
        QCOMPARE(env.prompts().texts(), QStringList({"Enter a number of copies from 0 to 99."}));
        QVERIFY(dialog.isVisible());
        // Text that is not a number gives 0 copies, and the dialog stays open.
        QCOMPARE(dialog.copies(), 0);
        dialog.txtCopies->setText("21");
        // 21 lies within 0 to 99, so Return accepts it and closes the dialog.
        QTest::keyClick(dialog.txtCopies, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.copies(), 21);
        dialog.txtCopies->clear();
        QCOMPARE(dialog.copies(), 0);

        // A config value that is not a number is still shown in the box, but it counts as 0
        // copies.
        execSql("update config set value='TWO' where item='INVCOPY'");
        CopiesDialog odd;
        QCOMPARE(odd.txtCopies->text(), QString("TWO"));
        QCOMPARE(odd.copies(), 0);
    }
};

// QTEST_MAIN supplies main with a QApplication; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestSettlement)
#include "tst_settlement.moc"
