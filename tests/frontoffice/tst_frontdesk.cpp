/*
 * Tests of the front desk's check-in, check-out and room change, run against the database that
 * TestEnv(true) seeds, with 2026/12/12 as the business date the expectations use. The helpers
 * write pending check-in lines, seed restaurant checks into posbook and count rows, so most tests
 * compare database state before and after a post. Modal lookups are answered by whenModal or
 * pickOver, which must be registered before the call that opens the lookup. Questions are answered
 * by queuing env.prompts().answers before the action, and every message shown is recorded for
 * comparison. Work at another workstation is played either on a second connection to the same
 * database file or inside OtherWorkstation::at.
 */
#include "ModalDriver.h"
#include "OtherWorkstation.h"
#include "TestEnv.h"
#include "core/FrontDeskRoutines.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "core/Settlement.h"
#include "core/SqlRoutines.h"
#include "frame/MasterGrid.h"
#include "frame/MenuCommands.h"
#include "frontoffice/CheckInForm.h"
#include "frontoffice/CheckOutForm.h"
#include "frontoffice/FrontOfficeCommands.h"
#include "frontoffice/RoomChangeForm.h"
#include "frontoffice/Seeks.h"
#include "platform/Database.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Name of the main connection, passed where a grid is loaded by hand after lines were written
// behind the form.
const QString Db = ConnectionName::Main;

// Runs `act` on the next modal dialog other than `over` as soon as it is shown.
// A lookup or picker over `form`: types `search` and takes the row with Enter.
void pickOver(QWidget *form, const QString &search)
{
    // The handler fires when the lookup is shown, so pickOver must come before the Enter or call
    // that opens it; `form` is passed so the form itself is not taken for the lookup.
    whenModal(
        [search](QWidget *seek) {
            // The search box is found by its object name; every lookup and picker driven here is
            // expected to have one called txtSearch.
            auto *box = seek->findChild<QLineEdit *>("txtSearch");
            // The search must narrow the lookup to the wanted row, because Enter takes whichever
            // row is current after the typing.
            QTest::keyClicks(box, search);
            QTest::keyClick(box, Qt::Key_Return);
        },
        form);
}

// Shows the form and waits until it is the active window, so that key clicks and focus checks
// reach it.
void showActive(QWidget *form)
{
    form->show();
    form->activateWindow();
    // QVERIFY in a void helper returns only from the helper; a failure is still recorded against
    // the running test.
    QVERIFY(QTest::qWaitForWindowActive(form));
}

// Where a lookup left the focus; the form is made the active window again, as it is on a
// desktop when the lookup closes.
void focusAfterLookup(QWidget *form, QWidget *expected)
{
    // Polls through the event loop, because the lookup closes and hands the focus back only after
    // its own events are processed.
    QTRY_COMPARE(form->focusWidget(), expected);
    showActive(form);
}

// Builds a document number from the session's fiscal prefix and firm type, the series and the
// serial padded to seven digits: document("CO", 1) ends in "CO0000001".
QString document(const char *series, int serial)
{
    return Session::current().fiscalPrefix + Session::current().firmType + series +
           QString::number(serial).rightJustified(7, '0');
}

// Pending lines of user 1, as the check-in form writes them.
void addLine(int sn, int room, const QString &name, const QString &natid = "NP")
{
    // A DbError from creating the work table is ignored, so addLine can be called for each line in
    // turn; the tests read the lines back from tCheckIn1.
    try {
        CreateWorkTable("CHECKIN", Session::current().userId);
    } catch (const DbError &) {
    }
    // Only the named fields are set; the others keep the defaults of the line type.
    SaveCheckinLine(SaveMode::Insert, {.sn = sn,
                                       .roomNo = QString::number(room),
                                       .guestName = name,
                                       .guestClass = "(None)",
                                       .pax = 1,
                                       .natId = natid});
}

// A guest checked in through the check-in post; returns the guest number.
int checkIn(int room, const QString &name)
{
    // The line goes in as sn 1, so the pending lines should be empty beforehand for the post to
    // check in just this guest.
    addLine(1, room, name);
    // The post runs inside a transaction, as the form's post does.
    Transaction tx;
    const QList<CheckedInGuest> guests = postCheckIn({"CASH", "None", 0, QDate(2026, 12, 13), ""});
    // Committed, so the guest and the stay remain once tx leaves scope.
    tx.commit();
    // The first posted guest: the one line added above.
    return guests.front().guestId;
}

// The check is dated 2026/12/12 in year 'A' and firm 1, with the room number as its table; settled
// defaults to 1 and sourceId to 0, the value used for checks not charged to a ledger.
void addCheck(const QString &invNo, int guestId, int room, double amount, int sourceId = 0, int settled = 1)
{
    // 10% discount, 10% service charge and 13% VAT of the amount: the net is 1.13 times the amount
    execSql(QString("insert into posbook (inv_no, fy, firm, ddate, tblno, amount, discount, scharge, vat, printed, "
                    "settled, guestid, roomno, sourceid) values ('%1', 'A', 1, '2026/12/12', '%3', %4, %5, %5, %6, 1, "
                    "%7, %2, %3, %8)")
                .arg(invNo)
                .arg(guestId)
                .arg(room)
                .arg(amount)
                .arg(amount / 10)
                .arg(amount * 0.13)
                .arg(settled)
                .arg(sourceId));
}

// A line typed into the form's boxes and written with Enter in "To Room".
void typeLine(CheckInForm &form, int room, const QString &name, const QString &natid = "NP")
{
    // The boxes are set directly and the line written with saveLine, so no lookup opens as it
    // would along the Enter chain.
    form.txtRoomNo->setText(QString::number(room));
    form.txtGuestName->setText(name);
    form.txtNatId->setText(natid);
    form.saveLine();
}

// The rooms the check-in's room picker offers at this workstation.
QStringList vacantRooms()
{
    // Reads the SQL of the room picker itself, so the list is what the picker would offer here,
    // minus the rooms of this workstation's pending lines.
    QStringList rooms;
    Query q;
    q.add(vacantRoomSeekSql("VC", ""));
    q.open();
    // Room numbers in the order the picker's SQL returns them.
    for (; !q.eof(); q.next())
        rooms << q.str("roomno");
    return rooms;
}

// The default condition counts every row; table and condition are pasted into the SQL as given.
int rowCount(const QString &table, const QString &where = "1=1")
{
    return countRows("select count(*) from " + table + " where " + where);
}

// The rows check-in, check-out and room change write.
int writtenRows()
{
    // Sums the rows the three commands write; of roomrack only occupied rooms count, so an equal
    // total before and after shows nothing new was written or let.
    return countRows("select (select count(*) from register)+(select count(*) from inhouse)+"
                     "(select count(*) from checkout)+(select count(*) from receipt)+(select count(*) from roomrec)+"
                     "(select count(*) from roomrack where rmstatus='OC')");
}

// Runs a statement on the given connection, outside any transaction the main connection has open.
void execOn(Connection &other, const QString &sql)
{
    Query q(other);
    q.add(sql);
    q.exec();
}

} // namespace

class TestFrontDesk : public QObject {
    Q_OBJECT

private slots:
    // ---------------------------------------------------------------- check-in

    void linesPostAsConsecutiveGuestsWithTheSameStay()
    {
        TestEnv env(true); // guests 101 to 103 exist
        CheckInForm form;
        form.show();
        QCOMPARE(form.windowTitle(), QString("Guest Check In"));
        QCOMPARE(form.lblHeading->text(), QString("NEW CHECK IN"));
        // The departure follows the stay days only through updateDeparture, which setText does not
        // trigger; 3 days from 2026/12/12 gives the 2026/12/15 checked below.
        form.txtSourceId->setText("102");
        form.txtDay->setText("3");
        form.updateDeparture();
        form.cboMeal->setCurrentText("MAP");
        form.cboPayment->setCurrentText("CARD");
        form.txtGroupName->setText("TREK GROUP");
        form.dateRes->setDate(QDate(2026, 12, 20)); // not stored: the stay arrives on the business date
        // Guests 101 to 103 exist, so these lines become guests 104, 105 and 106 in this order.
        const QList<std::pair<int, QString>> lines = {{201, "ASHA RAI"}, {101, "BINOD RAI"}, {105, "CHET RAI"}};
        for (const auto &[room, name] : lines) {
            form.txtRoomNo->setText(QString::number(room));
            form.txtGuestName->setText(name);
            form.txtNatId->setText("NP");
            form.txtAddress->setText("DHARAN");
            // Writes the line to the pending table and clears the boxes for the next line, keeping
            // some as the next checks show.
            form.saveLine();
            // The next line starts with the same nationality and address, one person, no class.
            QCOMPARE(form.txtNatId->text(), QString("NP"));
            QCOMPARE(form.txtAddress->text(), QString("DHARAN"));
            QCOMPARE(form.txtPax->text(), QString("1"));
            QCOMPARE(form.cboClass->currentText(), QString("(None)"));
            QCOMPARE(form.txtRoomNo->text(), QString());
        }
        QCOMPARE(form.grid->rows()->rowCount(), 3);

        // Yes answers the confirmation "All Information Correct" the post asks first.
        env.prompts().answers.push_back(Prompts::Yes);
        form.btnPost->click();
        QCOMPARE(env.prompts().shown.front().text, QString("All Information Correct"));
        QCOMPARE(env.prompts().shown.front().caption, QString("Check In Guest"));
        QCOMPARE(env.prompts().shown.back().caption, QString("Guest CheckIn"));
        // The last message lists each new guest number with its name, in the order of the lines.
        QCOMPARE(env.prompts().last(), QString("104 : ASHA RAI\n105 : BINOD RAI\n106 : CHET RAI"));
        for (int i = 0; i < lines.size(); ++i) {
            // The i-th line became guest 104+i: for i=1, guest 105 in room 101, BINOD RAI.
            const int guest = 104 + i;
            const auto [room, name] = lines[i];
            QCOMPARE(
                rowCount("register", QString("guestid=%1 and guestname='%2' and natid='NP' and guestclass='(None)' "
                                             "and address='DHARAN' and telephone='' and email=''")
                                         .arg(guest)
                                         .arg(name)),
                1);
            // Arrival is the business date, not the reservation date set above; the departure is
            // the one derived from three days.
            QCOMPARE(rowCount("inhouse", QString("guestid=%1 and roomno=%2 and pax=1 and sourceid=102 and mplan='MAP' "
                                                 "and paymode='CARD' and grname='TREK GROUP' and "
                                                 "arrdate='2026/12/12' and depdate='2026/12/15' and fy='A' and "
                                                 "firm=1 and checkout=0 and billtime=''")
                                             .arg(guest)
                                             .arg(room)),
                     1);
            QCOMPARE(rowCount("roomrack", QString("roomno=%1 and rmstatus='OC' and guestid=%2").arg(room).arg(guest)),
                     1);
        }
        QCOMPARE(rowCount("inhouse"), 3);
        // The post empties the pending lines of user 1.
        QCOMPARE(rowCount("tCheckIn1"), 0);

        // Ready for the next check-in; the business source carries over.
        QCOMPARE(form.grid->rows()->rowCount(), 0);
        QCOMPARE(form.txtSourceId->text(), QString("102"));
        // One stay day again, so the departure is back to one day after 2026/12/12.
        QCOMPARE(form.txtDay->text(), QString("1"));
        QCOMPARE(form.dateDeparture->date(), QDate(2026, 12, 13));
        QCOMPARE(form.dateRes->date(), QDate(2026, 12, 12));
        QCOMPARE(form.cboMeal->currentText(), QString("None"));
        QCOMPARE(form.cboPayment->currentText(), QString("CASH"));
        QCOMPARE(form.txtGroupName->text(), QString());
        QCOMPARE(form.txtNatId->text(), QString());
    }

    // typed is what the clerk enters, kept what the box holds after leaving it, nights the days
    // between arrival and the departure shown.
    void stayDaysSetTheDeparture_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("nights");
        QTest::newRow("three") << "3"
                               << "3" << 3;
        // Leading zeros are dropped: "007" is kept as "7" and the departure moves to 2026/12/19.
        QTest::newRow("leading zeros") << "007"
                                       << "7" << 7;
        // An emptied box becomes "0" and the departure is the arrival day itself.
        QTest::newRow("emptied") << ""
                                 << "0" << 0;
        // Kept as typed; the departure stays where it was (one night).
        QTest::newRow("letters") << "1a2b"
                                 << "1a2b" << 1;
        // A number too large for the box is treated like the letters: left as typed, departure
        // unchanged.
        QTest::newRow("too many nights") << "99999999999"
                                         << "99999999999" << 1;
    }
    void stayDaysSetTheDeparture()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, nights);
        TestEnv env(true);
        CheckInForm form;
        showActive(&form);
        form.txtDay->setFocus();
        form.txtDay->clear();
        // Typed key by key, as a clerk would, so the box's own input handling runs.
        QTest::keyClicks(form.txtDay, typed);
        form.txtGroupName->setFocus(); // leaving the box
        QCOMPARE(form.txtDay->text(), kept);
        QCOMPARE(form.dateDeparture->date(), QDate(2026, 12, 12).addDays(nights));
    }

    // Each row leaves out one of the three values a line needs; a room of "0" and a name of only
    // spaces count as missing.
    void lineWithoutRoomNameOrNationalityIsNotAdded_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("natid");
        QTest::newRow("no room") << ""
                                 << "ASHA"
                                 << "NP";
        QTest::newRow("room 0") << "0"
                                << "ASHA"
                                << "NP";
        QTest::newRow("no name") << "101"
                                 << "  "
                                 << "NP";
        QTest::newRow("no nationality") << "101"
                                        << "ASHA"
                                        << "";
    }
    void lineWithoutRoomNameOrNationalityIsNotAdded()
    {
        QFETCH(QString, room);
        QFETCH(QString, name);
        QFETCH(QString, natid);
        TestEnv env(true);
        CheckInForm form;
        form.show();
        form.txtRoomNo->setText(room);
        form.txtGuestName->setText(name);
        form.txtNatId->setText(natid);
        // Enter in the last box is what writes a line; with a value missing it writes nothing and
        // asks nothing.
        QTest::keyClick(form.txtToRoom, Qt::Key_Return);
        QCOMPARE(rowCount("tCheckIn1"), 0);
        QCOMPARE(form.grid->rows()->rowCount(), 0);
        QVERIFY(env.prompts().shown.empty());
    }

    // The rooms were vacant when picked; at the post the second is not any more. The first
    // line was already written inside the transaction: everything rolls back.
    void postRollsBackWhenARoomIsNoLongerVacant_data()
    {
        // Each statement makes room 102 not vacant in a different way, run where the form's
        // transaction cannot see it coming.
        QTest::addColumn<QString>("elsewhere");
        QTest::newRow("let at another workstation")
            << "update roomrack set rmstatus='OC', guestid=103 where roomno=102";
        QTest::newRow("blocked meanwhile") << "update roomrack set rmstatus='BL' where roomno=102";
        QTest::newRow("deleted meanwhile") << "delete from roomrack where roomno=102";
    }
    void postRollsBackWhenARoomIsNoLongerVacant()
    {
        QFETCH(QString, elsewhere);
        TestEnv env(true);
        CheckInForm form;
        form.show();
        // Lines go straight into the pending table: room 101 first, room 102 second, so the post
        // fails on the second after writing the first.
        addLine(1, 101, "ASHA RAI");
        addLine(2, 102, "BINOD RAI");
        // A second connection to the same database file plays the other workstation.
        Connection &other = Database::open("otherWorkstation", env.databaseFile());
        execOn(other, elsewhere);
        // Counted after the other workstation's change, so only what the post itself writes is
        // compared.
        const int before = writtenRows();
        env.prompts().answers.push_back(Prompts::Yes);
        form.post();
        QCOMPARE(env.prompts().shown.back().kind, QString("error"));
        QCOMPARE(env.prompts().last(), QString("Room 102 is no longer vacant"));
        QCOMPARE(writtenRows(), before);
        // Room 101, written for the first line inside the post, is vacant again: the whole post
        // rolled back.
        QCOMPARE(rowCount("roomrack", "roomno=101 and rmstatus='VC' and guestid=0"), 1);
        QCOMPARE(rowCount("tCheckIn1"), 2); // kept for correction
    }

    // One login at two workstations: each check-in keeps, shows and posts the lines typed
    // at its own workstation, and the room picker of each leaves out only its own rooms.
    void checkInsSideBySidePostTheirOwnLines()
    {
        TestEnv env(true);
        OtherWorkstation c(env.databaseFile());
        CheckInForm a;
        a.show();
        // Typed at workstation A before C opens its own check-in, so C's new form must leave A's
        // line alone.
        typeLine(a, 201, "SHARED A");
        // Held outside the callable so C's form outlives it and can be posted in a later call at
        // C.
        std::unique_ptr<CheckInForm> atC;
        int linesAtC = 0;
        QStringList pickerAtC;
        c.at([&] {
            atC = std::make_unique<CheckInForm>();
            atC->show(); // a new check-in at C discards only C's lines
            typeLine(*atC, 202, "SHARED C");
            linesAtC = atC->grid->rows()->rowCount();
            pickerAtC = vacantRooms();
        });
        QCOMPARE(linesAtC, 1);
        // C's picker still offers 201, A's room, and leaves out 202, C's own pending room.
        QCOMPARE(pickerAtC, QStringList({"101", "102", "103", "105", "201", "301", "302"}));
        // The reverse at A: 202 offered, 201 left out.
        QCOMPARE(vacantRooms(), QStringList({"101", "102", "103", "105", "202", "301", "302"}));
        QCOMPARE(a.grid->rows()->rowCount(), 1);

        env.prompts().answers.push_back(Prompts::Yes);
        // A posts first and gets guest 104; C's post below gets 105.
        a.post();
        QCOMPARE(env.prompts().last(), QString("104 : SHARED A"));
        c.at([&] {
            env.prompts().answers.push_back(Prompts::Yes);
            atC->post();
            // Destroyed inside at, so the form closes while C is still the workstation.
            atC.reset();
        });
        QCOMPARE(env.prompts().last(), QString("105 : SHARED C"));
        QCOMPARE(rowCount("inhouse"), 2);
        // Each guest is in the room typed at its own workstation.
        QCOMPARE(rowCount("register a join inhouse b on a.guestid=b.guestid",
                          "(a.guestname='SHARED A' and b.roomno=201) or (a.guestname='SHARED C' and b.roomno=202)"),
                 2);
    }

    // A business source or a nationality deleted at another workstation after it was
    // picked: nothing is written, and the form and its lines stay as they were typed.
    void postRefusesAMasterRowDeletedMeanwhile_data()
    {
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("message");
        // message is the exact refusal; each row deletes a master row the form picked before the
        // post.
        QTest::newRow("source") << "delete from bsource where sourceid=101"
                                << "Business source 101 no longer exists: it was deleted at another workstation. "
                                   "Nothing was saved.";
        QTest::newRow("nationality") << "delete from nation where natid='CN'"
                                     << "Nationality CN no longer exists: it was deleted at another workstation. "
                                        "Nothing was saved.";
    }
    void postRefusesAMasterRowDeletedMeanwhile()
    {
        QFETCH(QString, elsewhere);
        QFETCH(QString, message);
        TestEnv env(true);
        OtherWorkstation other(env.databaseFile());
        CheckInForm form;
        form.show();
        // Source 101 and nationality CN are both used, so either deletion hits the post.
        form.txtSourceId->setText("101");
        typeLine(form, 201, "LI WEI", "CN");
        other.at([&] { execSql(elsewhere); });
        const int before = writtenRows();
        env.prompts().answers.push_back(Prompts::Yes);
        form.post();
        QCOMPARE(env.prompts().shown.back().kind, QString("error"));
        QCOMPARE(env.prompts().last(), message);
        QCOMPARE(writtenRows(), before);
        // The line is still pending with its nationality, ready to post again once corrected.
        QCOMPARE(rowCount("tCheckIn1", "roomno='201' and natid='CN'"), 1);
        QCOMPARE(form.txtSourceId->text(), QString("101"));
        QCOMPARE(form.grid->rows()->rowCount(), 1);
    }

    void f2TakesALineBackAndEveryCheckInStartsWithTheGridEnabled()
    {
        TestEnv env(true);
        CheckInForm form;
        showActive(&form);
        addLine(1, 101, "ASHA RAI");
        addLine(2, 102, "BINOD RAI", "IN");
        // A new opening empties the pending lines, including those written straight to the table.
        form.prepareNew(); // a new opening discards lines left from before
        QCOMPARE(rowCount("tCheckIn1"), 0);
        addLine(1, 101, "ASHA RAI");
        addLine(2, 102, "BINOD RAI", "IN");
        // The lines were written behind the form, so the grid is loaded from the pending table by
        // hand.
        form.grid->load(Db, "select * from tCheckIn1 order by sn");
        form.txtGroupName->setFocus();

        // Edit only acts from the grid: with the focus elsewhere the mode stays Insert and the
        // boxes stay empty.
        form.actEdit->trigger(); // the focus is not in the grid
        QCOMPARE(form.mode, SaveMode::Insert);
        QCOMPARE(form.txtGuestName->text(), QString());

        form.grid->setFocus();
        form.grid->locate("sn", 2);
        QTest::keyClick(form.grid, Qt::Key_F2);
        QCOMPARE(form.mode, SaveMode::Edit);
        QCOMPARE(form.sn, 2);
        QCOMPARE(form.txtRoomNo->text(), QString("102"));
        QCOMPARE(form.txtGuestName->text(), QString("BINOD RAI"));
        QCOMPARE(form.txtNatId->text(), QString("IN"));
        QVERIFY(!form.grid->isEnabled());
        form.txtGuestName->setText("BINOD KUMAR RAI");
        form.cboClass->setCurrentText("VIP");
        // Writing a line opens the room picker for the next line; closing it leaves nothing
        // picked.
        whenModal([](QWidget *picker) { picker->close(); }, &form); // the picker for the next room
        // In Edit mode the line is rewritten in place under sn 2: still two lines, not three.
        form.saveLine();
        QCOMPARE(rowCount("tCheckIn1"), 2);
        QCOMPARE(rowCount("tCheckIn1", "sn=2 and guestname='BINOD KUMAR RAI' and class='VIP' and roomno='102'"), 1);
        QVERIFY(form.grid->isEnabled());
        QCOMPARE(form.mode, SaveMode::Insert);
        focusAfterLookup(&form, form.btnPost); // nothing picked

        // A double-click deletes the line after the question.
        form.grid->locate("sn", 1);
        // With no answer queued the question gets No.
        emit form.grid->doubleClicked(form.grid->currentIndex()); // answered No
        QCOMPARE(env.prompts().shown.back().caption, QString("Delete Record"));
        QCOMPARE(rowCount("tCheckIn1"), 2);
        env.prompts().answers.push_back(Prompts::Yes);
        emit form.grid->doubleClicked(form.grid->currentIndex());
        QCOMPARE(rowCount("tCheckIn1"), 1);
        QCOMPARE(form.grid->rows()->rowCount(), 1);

        // F2, then a post without writing the line back.
        form.grid->setFocus();
        // The grid has the focus again, so Edit applies to the remaining line (room 102).
        form.actEdit->trigger();
        QVERIFY(!form.grid->isEnabled());
        env.prompts().answers.push_back(Prompts::Yes);
        // A post while a line is in Edit still posts the line as stored and returns the grid and
        // mode to normal.
        form.post();
        QCOMPARE(rowCount("inhouse", "roomno=102"), 1);
        QVERIFY(form.grid->isEnabled());
        QCOMPARE(form.mode, SaveMode::Insert);
    }

    void enterChainOpensTheLookupsAndAddsTheLine()
    {
        TestEnv env(true);
        CheckInForm form;
        showActive(&form);
        // The form opens with the focus on the reservation date, the start of the Enter chain.
        QVERIFY(form.dateRes->hasFocus());
        pickOver(&form, "valley");
        // Enter in the reservation date opens the business source lookup; "valley" finds source
        // 102.
        QTest::keyClick(form.dateRes, Qt::Key_Return);
        focusAfterLookup(&form, form.txtDay);
        QCOMPARE(form.txtSourceId->text(), QString("102"));
        QCOMPARE(form.txtSourceName->text(), QString("VALLEY TRAVELS"));
        // Selected first so the typed 2 replaces the one day the box starts with.
        form.txtDay->selectAll();
        QTest::keyClicks(form.txtDay, "2");
        // Enter moves the focus box by box: meal, payment, then group name.
        for (QWidget *next : std::initializer_list<QWidget *>{form.cboMeal, form.cboPayment, form.txtGroupName}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Two days from 2026/12/12.
        QCOMPARE(form.dateDeparture->date(), QDate(2026, 12, 14));
        QTest::keyClicks(form.txtGroupName, "RAI FAMILY");
        pickOver(&form, "105");
        // Enter in the group name goes to the room box, whose picker opens because it is empty.
        QTest::keyClick(form.txtGroupName, Qt::Key_Return);
        focusAfterLookup(&form, form.txtGuestName);
        QCOMPARE(form.txtRoomNo->text(), QString("105"));
        QCOMPARE(form.txtGuestName->text(), QString("RAI FAMILY")); // the group name to start from
        QTest::keyClick(form.txtGuestName, Qt::Key_Return);
        QVERIFY(form.cboClass->hasFocus());
        QTest::keyClick(form.cboClass, Qt::Key_Return);
        QVERIFY(form.txtPax->hasFocus());
        // The persons box takes the 3 stored below as pax=3.
        QTest::keyClicks(form.txtPax, "3");
        pickOver(&form, "nep"); // the nationality box is empty: its lookup opens
        // Enter in the persons box opens the nationality lookup only while the nationality is
        // empty.
        QTest::keyClick(form.txtPax, Qt::Key_Return);
        focusAfterLookup(&form, form.txtAddress);
        QCOMPARE(form.txtNatId->text(), QString("NP"));
        QTest::keyClicks(form.txtAddress, "ilam");
        // The address is stored in capitals (ILAM), as is the guest name.
        QTest::keyClick(form.txtAddress, Qt::Key_Return);
        QVERIFY(form.txtToRoom->hasFocus());
        QTest::keyClicks(form.txtToRoom, "EXTRA BED");
        whenModal([](QWidget *picker) { picker->close(); }, &form); // nothing picked for a next room
        // Enter in "To Room" writes the line and opens the picker for the next room.
        QTest::keyClick(form.txtToRoom, Qt::Key_Return);
        focusAfterLookup(&form, form.btnPost);
        QCOMPARE(rowCount("tCheckIn1", "sn=1 and roomno='105' and guestname='RAI FAMILY' and pax=3 and natid='NP' and "
                                       "address='ILAM' and toroom='EXTRA BED'"),
                 1);

        // The next guest: with the nationality kept, Enter in the persons box skips its lookup.
        QCOMPARE(form.txtNatId->text(), QString("NP"));
        form.txtPax->setFocus();
        // The nationality kept from the last line means no lookup: the focus goes straight to the
        // address.
        QTest::keyClick(form.txtPax, Qt::Key_Return);
        QVERIFY(form.txtAddress->hasFocus());
        // Entering the guest name without a room opens the picker instead.
        pickOver(&form, "201");
        // A tab into the guest name with no room chosen opens the room picker; the room is set
        // only after it closes, hence the polling compare.
        form.txtGuestName->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(form.txtRoomNo->text(), QString("201"));
    }

    // The guest-name box offers the group name with the focus, from the picker and from F2
    // alike: what the clerk types replaces it.
    void groupCheckInStoresEachGuestAsTyped()
    {
        TestEnv env(true);
        CheckInForm form;
        showActive(&form);
        form.txtGroupName->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form.txtGroupName, "MARTIN PARTY");
        // Takes one guest from the name through class, persons and address to "To Room"; the
        // nationality lookup is expected only while the nationality box is empty, for the first
        // guest.
        const auto typeGuest = [&form](const QString &name, bool nationalityLookup) {
            QTest::keyClicks(form.txtGuestName, name);
            QTest::keyClick(form.txtGuestName, Qt::Key_Return); // the class
            QTest::keyClick(form.cboClass, Qt::Key_Return);     // the persons
            if (nationalityLookup)
                pickOver(&form, "nep");
            QTest::keyClick(form.txtPax, Qt::Key_Return);
            focusAfterLookup(&form, form.txtAddress);
            QTest::keyClick(form.txtAddress, Qt::Key_Return);
            QVERIFY(form.txtToRoom->hasFocus());
        };
        pickOver(&form, "102");
        // Enter in the group name opens the room picker; 102 is picked.
        QTest::keyClick(form.txtGroupName, Qt::Key_Return); // into the room box: the picker
        focusAfterLookup(&form, form.txtGuestName);
        // The group name is offered in the name box, and the typed name replaces it.
        QCOMPARE(form.txtGuestName->text(), QString("MARTIN PARTY"));
        typeGuest("alice martin", true);
        pickOver(&form, "103"); // the picker for the next room
        QTest::keyClick(form.txtToRoom, Qt::Key_Return);
        focusAfterLookup(&form, form.txtGuestName);
        QCOMPARE(form.txtGuestName->text(), QString("MARTIN PARTY"));
        // The nationality NP carries over from the first guest, so no lookup opens.
        typeGuest("bob martin", false);
        whenModal([](QWidget *picker) { picker->close(); }, &form); // no third room
        QTest::keyClick(form.txtToRoom, Qt::Key_Return);
        focusAfterLookup(&form, form.btnPost);

        // F2 on the first line: the name it holds is offered the same way.
        form.grid->setFocus();
        form.grid->locate("sn", 1);
        QTest::keyClick(form.grid, Qt::Key_F2);
        QVERIFY(form.txtGuestName->hasFocus());
        // F2 offers the stored name of the line, in capitals, not the group name.
        QCOMPARE(form.txtGuestName->text(), QString("ALICE MARTIN"));
        typeGuest("alice may martin", false);
        whenModal([](QWidget *picker) { picker->close(); }, &form);
        QTest::keyClick(form.txtToRoom, Qt::Key_Return);
        focusAfterLookup(&form, form.btnPost);

        env.prompts().answers.push_back(Prompts::Yes);
        form.btnPost->click();
        // The edited first line posts as guest 104 with its new name, the second as 105.
        QCOMPARE(env.prompts().last(), QString("104 : ALICE MAY MARTIN\n105 : BOB MARTIN"));
        for (const auto &[room, name] : {std::pair{102, "ALICE MAY MARTIN"}, std::pair{103, "BOB MARTIN"}})
            QCOMPARE(
                rowCount("inhouse a join register b on a.guestid=b.guestid",
                         QString("a.roomno=%1 and b.guestname='%2' and a.grname='MARTIN PARTY'").arg(room).arg(name)),
                1);
    }

    void closingAsksAbortModule()
    {
        TestEnv env(true);
        CheckInForm form;
        showActive(&form);
        // The form has no close button; leaving goes through Escape or the Close button and its
        // question.
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
        // With no answer queued, "Abort Module" gets No and the form stays.
        QTest::keyClick(form.dateRes, Qt::Key_Escape); // answered No
        QCOMPARE(env.prompts().last(), QString("Abort Module"));
        QCOMPARE(env.prompts().shown.back().caption, QString("Are You Sure"));
        QVERIFY(form.isVisible());
        env.prompts().answers.push_back(Prompts::Yes);
        form.btnClose->click();
        QVERIFY(!form.isVisible());
    }

    // ---------------------------------------------------------------- number boxes

    // A number a box cannot hold, or one that makes no sense, is kept as typed and refused
    // with the box's range before any question; nothing is written in its place. The
    // persons are refused when the line is written, the nights and the departure at the
    // post, the tender at the check-out.
    void numberBoxesRefuseWhatTheyCannotHold_data()
    {
        // box names the box the bad value goes into; the other boxes are filled validly so only
        // that value is refused.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString persons = "Enter a number of persons from 1 to 99.";
        const QString nights = "Enter a number of stay days from 0 to 999.";
        // The tender range is written with thousand separators, as the message shows it.
        const QString tender = "Enter a tender from 0.00 to 999,999,999.99.";
        QTest::newRow("persons too many for the box") << "txtPax"
                                                      << "99999999999" << persons;
        QTest::newRow("no persons") << "txtPax"
                                    << "0" << persons;
        QTest::newRow("persons with letters") << "txtPax"
                                              << "abc9999" << persons;
        QTest::newRow("nights too many for the box") << "txtDay"
                                                     << "99999999999" << nights;
        QTest::newRow("nights as an exponent") << "txtDay"
                                               << "1e20" << nights;
        // 2026/12/11 is one day before the arrival on the business date.
        QTest::newRow("departure before the arrival")
            << "dateDeparture"
            << "2026/12/11"
            << "Enter a departure date on or after the arrival date 2026/12/12.";
        QTest::newRow("tender as an exponent") << "txtTender"
                                               << "1e23" << tender;
        QTest::newRow("tender too large") << "txtTender"
                                          << "99999999999" << tender;
        QTest::newRow("tender below 0") << "txtTender"
                                        << "-5" << tender;
    }
    void numberBoxesRefuseWhatTheyCannotHold()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TestEnv env(true);
        if (box == "txtTender") {
            // The tender is refused at the check-out, so a guest is checked in first; before is
            // counted after that.
            checkIn(201, "BINOD RAI");
            const int before = writtenRows();
            CheckOutForm form;
            showActive(&form);
            // Picks room 201 in the in-house picker that chooseRoom opens.
            pickOver(&form, "201");
            form.chooseRoom();
            form.txtTender->setText(typed);
            form.txtChkOutId->setFocus(); // leaving the box keeps the text
            // Yes is queued for the save question, which the range refusal comes before; the texts
            // show the refusal alone.
            env.prompts().answers.push_back(Prompts::Yes);
            form.btnSave->click();
            QCOMPARE(env.prompts().texts(), QStringList{message});
            QCOMPARE(form.txtTender->text(), typed);
            // The focus goes back to the refused box.
            QCOMPARE(form.focusWidget(), form.txtTender);
            QCOMPARE(writtenRows(), before);
            return;
        }
        const int before = writtenRows();
        CheckInForm form;
        showActive(&form);
        form.txtRoomNo->setText("101");
        form.txtGuestName->setText("ASHA RAI");
        form.txtNatId->setText("NP");
        // A valid two persons unless persons are the box under test, so the line is written when
        // the check is on nights or departure.
        form.txtPax->setText(box == "txtPax" ? typed : "2");
        // Enter in "To Room" writes the line, and checks the persons box first.
        QTest::keyClick(form.txtToRoom, Qt::Key_Return);
        if (box == "txtPax") {
            QCOMPARE(env.prompts().texts(), QStringList{message});
            QCOMPARE(form.txtPax->text(), typed);
            QCOMPARE(form.focusWidget(), form.txtPax);
            QCOMPARE(form.grid->rows()->rowCount(), 0);
            return;
        }
        QCOMPARE(form.grid->rows()->rowCount(), 1);
        if (box == "txtDay") {
            form.txtDay->setFocus();
            // setText with the focus in the box, then leaving it: the departure stays at one
            // night, 2026/12/13.
            form.txtDay->setText(typed);
            form.txtGroupName->setFocus(); // leaving the box keeps the text and the departure
            QCOMPARE(form.txtDay->text(), typed);
            QCOMPARE(form.dateDeparture->date(), QDate(2026, 12, 13));
        } else {
            // Set straight on the date box, bypassing the stay days.
            form.dateDeparture->setDate(QDate::fromString(typed, "yyyy/MM/dd"));
        }
        env.prompts().answers.push_back(Prompts::Yes);
        form.post();
        // The refusal is the only message: the confirmation question never shows.
        QCOMPARE(env.prompts().texts(), QStringList{message}); // no question asked
        QCOMPARE(writtenRows(), before);
        QCOMPARE(form.grid->rows()->rowCount(), 1); // the line stays for correction
    }

    // ---------------------------------------------------------------- business date outside the fiscal period

    void outsideTheFiscalPeriodNothingIsWritten_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("check-in") << "check-in";
        QTest::newRow("check-out") << "check-out";
    }
    void outsideTheFiscalPeriodNothingIsWritten()
    {
        QFETCH(QString, command);
        TestEnv env(true);
        const int guest = checkIn(101, "ASHA RAI");
        // One day past the end of the fiscal period, after the stay of room 101 was checked in.
        Session::current().loginDate = Session::current().fiscalEnd.addDays(1);
        const int before = writtenRows();
        env.prompts().answers.push_back(Prompts::Yes);
        if (command == "check-in") {
            CheckInForm form;
            form.show();
            addLine(1, 102, "BINOD RAI");
            form.post();
            QCOMPARE(rowCount("tCheckIn1"), 1);
        } else {
            CheckOutForm form;
            form.show();
            // The stay, guest and room are set directly rather than picked; the only stay is room
            // 101's.
            form.chkInId = sqlValue("select chkinid from inhouse").toString();
            form.txtGuestId->setText(QString::number(guest));
            form.txtRoomNo->setText("101");
            form.btnSave->click();
        }
        // Either command refuses with this one message before any question.
        QCOMPARE(env.prompts().texts(), QStringList{"The Date Is Beyond Fiscal Period"});
        QCOMPARE(writtenRows(), before);
    }

    // ---------------------------------------------------------------- check-out

    void balanceIsTheGuestsChecksWithoutASource()
    {
        TestEnv env(true);
        // Guest 104's settled room check counts: 1,000 x 1.13 = 1,130.00.
        addCheck("AHSP0000001", 104, 101, 1000);      // settled to the room: 1,130.00
        addCheck("AHPS0000001", 104, 101, 100, 0, 0); // not settled yet: 113.00
        execSql("update posbook set fy='B', firm=2, printed=0 where inv_no='AHPS0000001'"); // any firm or year
        // A check with a business source is charged to that ledger and not counted.
        addCheck("AHSP0000002", 104, 101, 5000, 101);                                       // charged to a ledger
        addCheck("AHSP0000003", 0, 0, 700);                                                 // settled in cash
        addCheck("AHSP0000004", 105, 102, 900);                                             // another guest
        // 1,130.00 + 113.00 = 1,243.00: the settled and unsettled checks of guest 104 in any year
        // or firm, leaving out the ledger check, the cash check and guest 105.
        QCOMPARE(guestBalance(104), 1243.0);
        // A guest with no checks has a balance of 0.
        QCOMPARE(guestBalance(106), 0.0);
    }

    void checkOutAgainstTheBalance_data()
    {
        // An amount of 1250/1.13 gives a net balance of 1,250.00; 0.0 adds no check.
        QTest::addColumn<double>("checkAmount"); // net = 1.13 x amount
        QTest::addColumn<QString>("tender");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("saved");
        QTest::newRow("no charges") << 0.0 << "0.00"
                                    << "0.00"
                                    << "0.00" << true;
        // Change is tender minus balance: 1,000.00 - 1,250.00 = -250.00, and the save is refused.
        QTest::newRow("tender short") << 1250 / 1.13 << "1000.00"
                                      << "1250.00"
                                      << "-250.00" << false;
        QTest::newRow("tender over") << 1250 / 1.13 << "2000.00"
                                     << "1250.00"
                                     << "750.00" << true;
    }
    void checkOutAgainstTheBalance()
    {
        QFETCH(double, checkAmount);
        QFETCH(QString, tender);
        QFETCH(QString, balance);
        QFETCH(QString, change);
        QFETCH(bool, saved);
        TestEnv env(true);
        // A second stay, room 101, shows that only the picked room is checked out.
        checkIn(101, "ASHA RAI");
        const int guest = checkIn(201, "BINOD RAI");
        if (checkAmount > 0)
            addCheck("AHSP0000001", guest, 201, checkAmount);
        const QString stay = sqlValue("select chkinid from inhouse where roomno=201").toString();
        CheckOutForm form;
        form.show();
        QCOMPARE(form.windowTitle(), QString("Guest Checked Out"));
        // The form opens with the next check-out number, serial 1.
        QCOMPARE(form.txtChkOutId->text(), document("CO", 1));
        pickOver(&form, "201");
        form.chooseRoom();
        QCOMPARE(form.txtRoomNo->text(), QString("201"));
        QCOMPARE(form.txtGuestId->text(), QString::number(guest));
        QCOMPARE(form.txtGuestName->text(), QString("BINOD RAI"));
        QCOMPARE(form.chkInId, stay);
        QCOMPARE(form.txtAmount->text(), balance);
        form.txtTender->setText(tender);
        // The change is worked out by showChange; setText does not trigger it.
        form.showChange();
        QCOMPARE(form.txtChange->text(), change);
        env.prompts().answers.push_back(Prompts::Yes);
        form.btnSave->click();
        if (!saved) {
            QCOMPARE(env.prompts().texts(), QStringList{"Insufficient Amount"});
            // Nothing is written on a refusal: no check-out, no receipt and the stay still in
            // house.
            QCOMPARE(rowCount("checkout") + rowCount("receipt") + rowCount("inhouse", "checkout=1"), 0);
            QCOMPARE(form.txtTender->text(), tender); // the form keeps its values
            return;
        }
        QCOMPARE(env.prompts().shown.back().caption, QString("Checkout"));
        QCOMPARE(rowCount("checkout", QString("chkoutid='%1' and guestid=%2 and roomno=201 and depdate='2026/12/12' "
                                              "and fy='A' and firm=1 and billtime like '%M' and chkinid='%3'")
                                          .arg(document("CO", 1))
                                          .arg(guest)
                                          .arg(stay)),
                 1);
        QCOMPARE(rowCount("inhouse", "checkout=1"), 1);
        QCOMPARE(rowCount("inhouse", "roomno=201 and checkout=1"), 1);
        // The room becomes VD with no guest.
        QCOMPARE(rowCount("roomrack", "roomno=201 and rmstatus='VD' and guestid=0"), 1);
        if (checkAmount > 0)
            QCOMPARE(rowCount("receipt", QString("r_no='%1' and inv_no='%2' and amount=1250 and r_type='Checkout' and "
                                                 "guestid=%3 and roomno=201 and userid=1 and ddate='2026/12/12' and "
                                                 "fy='A' and firm=1")
                                             .arg(document("RE", 1), document("CO", 1))
                                             .arg(guest)),
                     1);
        else
            QCOMPARE(rowCount("receipt"), 0);
        // Ready for the next guest.
        QCOMPARE(form.txtChkOutId->text(), document("CO", 2));
        QCOMPARE(form.txtRoomNo->text(), QString());
        QCOMPARE(form.txtAmount->text(), QString("0.00"));
        QCOMPARE(form.chkInId, QString());
    }

    // With nothing in house the picker reports guest 0, whose "balance" would be every
    // table and cash check: no check-out is written for it.
    void checkOutNeedsAStay()
    {
        TestEnv env(true);
        addCheck("AHSP0000001", 0, 0, 700); // a cash check
        CheckOutForm form;
        form.show();
        // Escape in the picker's search closes it with nothing chosen, and the form then shows
        // room 0 and guest 0.
        whenModal([](QWidget *picker) { QTest::keyClick(picker->findChild<QLineEdit *>("txtSearch"), Qt::Key_Escape); },
                  &form);
        form.chooseRoom();
        QCOMPARE(form.txtRoomNo->text(), QString("0"));
        QCOMPARE(form.txtGuestId->text(), QString("0"));
        form.txtTender->setText("5000");
        env.prompts().answers.push_back(Prompts::Yes);
        // Clicking the change caption saves as the Save button does.
        QTest::mouseClick(form.lblChange, Qt::LeftButton); // the caption saves too
        // Refused with this message alone, before any question, although a tender was entered.
        QCOMPARE(env.prompts().texts(), QStringList{"Choose the room of the guest who checks out."});
        QCOMPARE(rowCount("checkout") + rowCount("receipt"), 0);
    }

    // Between the pick and the save another workstation changes the balance: the clerk
    // collected against the balance shown, so the save writes nothing, shows the balance and
    // change as they are now, and a second save against them goes through.
    void checkOutStandsOnlyOnTheBalanceShown_data()
    {
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("tender");
        // The first save's message; an empty string means the first save goes through.
        QTest::addColumn<QString>("refusal"); // of the first save; "": it saves
        QTest::addColumn<QString>("balance"); // as drawn again at the save
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("secondSave"); // "": saved, else the message
        // 745.80 is the balance shown at the pick: 400 x 1.13 = 452.00 plus 260 x 1.13 = 293.80.
        const QString changed = "The guest's balance was changed at another workstation: it is %1 now, not 745.80. "
                                "Nothing was saved. Check the tender and the change, and save again.";
        QTest::newRow("nothing changed") << "nothing"
                                         << "2000.00" << QString() << "745.80"
                                         << "1254.20" << QString();
        // Settling the waiting table check (836 x 1.13 = 944.68) to room 101 raises the balance to
        // 1,690.48; change 2,000.00 - 1,690.48 = 309.52.
        QTest::newRow("a table check settled to the room") << "table check to the room"
                                                           << "2000.00" << changed.arg("1,690.48") << "1690.48"
                                                           << "309.52" << QString();
        // The same rise against a tender of 1,000.00 leaves change of -690.48, so the second save
        // is refused as short.
        QTest::newRow("grown past the tender") << "table check to the room"
                                               << "1000.00" << changed.arg("1,690.48") << "1690.48"
                                               << "-690.48"
                                               << "Insufficient Amount";
        // Paying the room check of 293.80 in cash leaves 452.00; change 1,548.00.
        QTest::newRow("a room check paid in cash") << "room check in cash"
                                                   << "2000.00" << changed.arg("452.00") << "452.00"
                                                   << "1548.00" << QString();
        // The stay is closed elsewhere: the first save is refused and the balance and change stay
        // as shown.
        QTest::newRow("checked out already")
            << "checked out"
            << "2000.00"
            << "This stay has been checked out already at another workstation. Nothing was saved."
            << "745.80"
            << "1254.20" << QString();
    }
    void checkOutStandsOnlyOnTheBalanceShown()
    {
        QFETCH(QString, elsewhere);
        QFETCH(QString, tender);
        QFETCH(QString, refusal);
        QFETCH(QString, balance);
        QFETCH(QString, change);
        QFETCH(QString, secondSave);
        TestEnv env(true);
        // The first guest in the seeded data, so its number is known for the checks below.
        QCOMPARE(checkIn(101, "ASHA RAI"), 104);
        addCheck("AHSP0000001", 104, 101, 400);       // settled to the room: 452.00
        addCheck("AHSP0000002", 104, 101, 260, 0, 0); // a room check not settled yet: 293.80
        addCheck("AHSP0000003", 0, 0, 836, 0, 0);     // a table check waiting: 944.68
        CheckOutForm form;
        form.show();
        pickOver(&form, "101");
        form.chooseRoom();
        QCOMPARE(form.txtAmount->text(), QString("745.80"));
        form.txtTender->setText(tender);
        form.showChange();

        OtherWorkstation other(env.databaseFile());
        other.at([&] {
            // The other workstation's change runs in its own committed transaction before the
            // save.
            Transaction tx;
            if (elsewhere == "table check to the room")
                SettleCheck("AHSP0000003", SettlementKind::Inhouse, 101, 104, 0);
            else if (elsewhere == "room check in cash")
                SettleCheck("AHSP0000002", SettlementKind::Cash, 0, 0, 0);
            else if (elsewhere == "checked out")
                execSql("update inhouse set checkout=1");
            tx.commit();
        });
        // Only check-out receipts are counted, leaving out any other receipt rows.
        const QString receipts = "r_type='Checkout'";
        env.prompts().answers.push_back(Prompts::Yes);
        form.btnSave->click();
        if (!refusal.isEmpty()) {
            QCOMPARE(env.prompts().last(), refusal);
            QCOMPARE(rowCount("checkout") + rowCount("receipt", receipts), 0);
            QCOMPARE(rowCount("roomrack", "roomno=101 and rmstatus='OC' and guestid=104"), 1);
            // The stay is still open unless the other workstation closed it.
            QCOMPARE(rowCount("inhouse", "checkout=0"), elsewhere == "checked out" ? 0 : 1);
            QCOMPARE(form.txtAmount->text(), balance); // the balance and change as they are now
            QCOMPARE(form.txtChange->text(), change);
            QCOMPARE(form.txtTender->text(), tender);
            // A closed stay cannot be saved again, so the test ends after the refusal.
            if (elsewhere == "checked out")
                return;
            env.prompts().answers.push_back(Prompts::Yes);
            form.btnSave->click();
        }
        if (!secondSave.isEmpty()) {
            QCOMPARE(env.prompts().last(), secondSave);
            QCOMPARE(rowCount("checkout") + rowCount("receipt", receipts), 0);
            return;
        }
        QCOMPARE(rowCount("checkout"), 1);
        // The receipt holds the balance in force at the save, compared as a number.
        QCOMPARE(rowCount("receipt", receipts + " and amount=" + balance), 1);
        QCOMPARE(rowCount("roomrack", "roomno=101 and rmstatus='VD' and guestid=0"), 1);
    }

    // ---------------------------------------------------------------- room change

    // The in-house lookup is as wide as its columns: a long guest name is shown whole,
    // without a scroll bar, and the window stays inside the screen.
    void inhouseLookupShowsEveryColumnWhole()
    {
        TestEnv env(true);
        // A long name, so the lookup has to widen its name column to show it whole.
        checkIn(201, "ALEXANDRA KATHARINA VON HOHENZOLLERN-SIGMARINGEN");
        MasterSeek seek(inhouseSeek());
        seek.show();
        QVERIFY(QTest::qWaitForWindowExposed(&seek));
        QCOMPARE(seek.grid->rows()->rowCount(), 1);
        // A maximum of 0 means the grid cannot scroll sideways: every column fits.
        QCOMPARE(seek.grid->horizontalScrollBar()->maximum(), 0);
        // The whole window frame, title bar included, lies inside the screen's available area.
        QVERIFY(seek.screen()->availableGeometry().contains(seek.frameGeometry()));
    }

    void roomChangeMovesTheStayAndEveryCheckOfTheGuest()
    {
        TestEnv env(true);
        // Room 205 is added vacant as the room to move to, in room group 102.
        execSql("insert into roomrack (roomno, rmtype, rmgrp, rmstatus, guestid) values (205, 'DELUX', 102, 'VC', 0)");
        const int guest = checkIn(101, "ASHA RAI");
        const int neighbour = checkIn(102, "BINOD RAI");
        addCheck("AHSP0000001", guest, 101, 100);
        addCheck("AHPS0000001", guest, 101, 200, 0, 0);
        addCheck("AHSP0000002", neighbour, 102, 300);
        // Detail rows: two for the guest's settled check, one for the unsettled one and one for
        // the neighbour's check on table 102.
        for (const char *invNo : {"AHSP0000001", "AHSP0000001", "AHPS0000001", "AHSP0000002"})
            execSql(QString("insert into pdetail (inv_no, tblno, roomno, itemid, qty) values ('%1', '%2', 0, 101, 1)")
                        .arg(invNo)
                        .arg(QString(invNo) == "AHSP0000002" ? "102" : "101"));
        const QString stay = sqlValue("select chkinid from inhouse where roomno=101").toString();

        RoomChangeForm form;
        form.show();
        QCOMPARE(form.txtInvNo->text(), document("RC", 1));
        // With no stay or room chosen, the Change button does nothing and asks nothing.
        form.btnChange->click(); // no rooms yet: nothing happens
        QVERIFY(env.prompts().shown.empty());
        pickOver(&form, "101");
        // Picks the stay of room 101 in the in-house lookup.
        form.chooseStay();
        QCOMPARE(form.txtOldRoomNo->text(), QString("101"));
        QCOMPARE(form.txtGuestId->text(), QString::number(guest));
        QCOMPARE(form.txtGuestName->text(), QString("ASHA RAI"));
        QCOMPARE(form.txtTypeOld->text(), QString("SINGLE"));
        QCOMPARE(form.txtRmGroupOld->text(), QString("STANDARD"));
        QCOMPARE(form.chkInId, stay);
        pickOver(&form, "205");
        // Picks the new room from the vacant rooms; 205 is the one added above.
        form.chooseNewRoom();
        QCOMPARE(form.txtRoomNo->text(), QString("205"));
        QCOMPARE(form.txtType->text(), QString("DELUX"));
        QCOMPARE(form.txtRmGroup->text(), QString("DELUXE"));
        env.prompts().answers.push_back(Prompts::Yes);
        form.btnChange->click();
        QCOMPARE(env.prompts().shown.back().caption, QString("Room Change"));

        QCOMPARE(rowCount("roomrec", QString("inv_no='%1' and old_room_no=101 and roomno=205 and guestid=%2 and "
                                             "chkinid='%3' and ddate='2026/12/12' and fy='A' and firm=1 and "
                                             "billtime like '%M'")
                                         .arg(document("RC", 1))
                                         .arg(guest)
                                         .arg(stay)),
                 1);
        // The old room is VD without a guest; the new one is occupied by the guest.
        QCOMPARE(rowCount("roomrack", "roomno=101 and rmstatus='VD' and guestid=0"), 1);
        QCOMPARE(rowCount("roomrack", QString("roomno=205 and rmstatus='OC' and guestid=%1").arg(guest)), 1);
        QCOMPARE(rowCount("inhouse", QString("chkinid=%1 and roomno=205").arg(stay)), 1);
        // Both checks of the guest move, settled or not: room and table become 205.
        QCOMPARE(rowCount("posbook", "roomno=205 and tblno='205'"), 2);
        // All three detail rows of those checks move with them.
        QCOMPARE(rowCount("pdetail", "roomno=205 and tblno='205'"), 3);
        // The neighbour's check and detail keep their values.
        QCOMPARE(rowCount("posbook", "inv_no='AHSP0000002' and roomno=102 and tblno='102'"), 1);
        QCOMPARE(rowCount("pdetail", "inv_no='AHSP0000002' and roomno=0 and tblno='102'"), 1);
        // The form clears for the next change with the next RC number.
        QCOMPARE(form.txtInvNo->text(), document("RC", 2));
        QCOMPARE(form.txtOldRoomNo->text(), QString());
        QCOMPARE(form.chkInId, QString());
    }

    // Between the picks and the change another workstation moves something: nothing is
    // written and the form keeps its values.
    void roomChangeChecksEverythingAgain_data()
    {
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("message");
        // Each row changes the new room, the old room or the stay after both were picked.
        QTest::newRow("new room let") << "update roomrack set rmstatus='OC', guestid=103 where roomno=201"
                                      << "Room 201 is no longer vacant";
        QTest::newRow("guest checked out")
            << "update roomrack set rmstatus='VD', guestid=0 where roomno=101"
            << "Room 101 no longer holds guest 104: it was changed at another workstation. Nothing was saved.";
        QTest::newRow("stay moved") << "update inhouse set roomno=999"
                                    << "The stay is no longer in room 101: it was changed at another workstation. "
                                       "Nothing was saved.";
    }
    void roomChangeChecksEverythingAgain()
    {
        QFETCH(QString, elsewhere);
        QFETCH(QString, message);
        TestEnv env(true);
        QCOMPARE(checkIn(101, "ASHA RAI"), 104);
        addCheck("AHSP0000001", 104, 101, 100);
        RoomChangeForm form;
        form.show();
        pickOver(&form, "101");
        form.chooseStay();
        pickOver(&form, "201");
        form.chooseNewRoom();
        // A second connection to the same file, so the change is outside the form's transaction.
        Connection &other = Database::open("otherWorkstation", env.databaseFile());
        execOn(other, elsewhere);
        env.prompts().answers.push_back(Prompts::Yes);
        form.btnChange->click();
        QCOMPARE(env.prompts().shown.back().kind, QString("error"));
        QCOMPARE(env.prompts().last(), message);
        QCOMPARE(rowCount("roomrec"), 0);
        // The guest's check still belongs to room 101: nothing moved.
        QCOMPARE(rowCount("posbook", "roomno=101"), 1);
        // The form keeps the chosen new room and the same document number.
        QCOMPARE(form.txtRoomNo->text(), QString("201"));
        QCOMPARE(form.txtInvNo->text(), document("RC", 1));
    }

    // ---------------------------------------------------------------- through the program

    void aStayThroughTheMenu()
    {
        TestEnv env(true);
        // Registers the front-office commands so MenuCommands::run can open the forms.
        RegisterFrontOfficeCommands();
        // Runs inside the modal check-in form once it is shown; the menu command returns after the
        // form closes.
        whenModal([&](QWidget *w) {
            auto *form = qobject_cast<CheckInForm *>(w);
            // QVERIFY here returns from the handler only, not from the test.
            QVERIFY(form);
            QTRY_VERIFY(form->isActiveWindow());
            form->txtGroupName->setText("RAI FAMILY");
            for (const QString &room : {QString("101"), QString("102")}) {
                // Each room is picked through chooseRoom, then the name and nationality are filled
                // in.
                pickOver(form, room);
                form->chooseRoom();
                focusAfterLookup(form, form->txtGuestName);
                form->txtGuestName->setText("ASHA RAI");
                form->txtNatId->setText("NP");
                whenModal([](QWidget *picker) { picker->close(); }, form); // no next room
                // Writing the line opens the next-room picker, closed by the handler just
                // registered.
                form->saveLine();
                QTRY_COMPARE(form->focusWidget(), form->btnPost);
            }
            env.prompts().answers.push_back(Prompts::Yes);
            form->post();
            env.prompts().answers.push_back(Prompts::Yes);
            // Closing asks "Abort Module", answered with the Yes queued above.
            form->reject();
        });
        QVERIFY(MenuCommands::run(MenuItem::CheckIn));
        // The whole run shows exactly the confirmation, the two new guests (104 and 105) and the
        // close question.
        QCOMPARE(env.prompts().texts(),
                 QStringList({"All Information Correct", "104 : ASHA RAI\n105 : ASHA RAI", "Abort Module"}));
        // Guest 105's check of 1,000 gives a balance of 1,130.00.
        addCheck("AHSP0000001", 105, 102, 1000); // dinner charged to room 102

        whenModal([&](QWidget *w) {
            auto *form = qobject_cast<RoomChangeForm *>(w);
            QVERIFY(form);
            // Moves guest 105 from room 102 to room 201.
            pickOver(form, "102");
            form->chooseStay();
            pickOver(form, "201");
            form->chooseNewRoom();
            env.prompts().answers.push_back(Prompts::Yes);
            form->btnChange->click();
            form->reject();
        });
        QVERIFY(MenuCommands::run(MenuItem::RoomChange));

        whenModal([&](QWidget *w) {
            auto *form = qobject_cast<CheckOutForm *>(w);
            QVERIFY(form);
            // Checks out room 101 (balance 0, no receipt) and room 201 (1,130.00) in that order,
            // each with a tender of 2,000.
            for (const QString &room : {QString("101"), QString("201")}) {
                pickOver(form, room);
                form->chooseRoom();
                form->txtTender->setText("2000");
                env.prompts().answers.push_back(Prompts::Yes);
                form->btnSave->click();
            }
            form->reject();
        });
        QVERIFY(MenuCommands::run(MenuItem::CheckOut));

        QCOMPARE(rowCount("register", "guestid in (104, 105) and guestname='ASHA RAI'"), 2);
        QCOMPARE(rowCount("inhouse", "guestid=104 and roomno=101 and checkout=1 and grname='RAI FAMILY'"), 1);
        QCOMPARE(rowCount("inhouse", "guestid=105 and roomno=201 and checkout=1 and grname='RAI FAMILY'"), 1);
        QCOMPARE(rowCount("roomrec", "old_room_no=102 and roomno=201 and guestid=105"), 1);
        // The check moved with the room change, so it is room 201's at the check-out.
        QCOMPARE(rowCount("posbook", "inv_no='AHSP0000001' and roomno=201 and tblno='201'"), 1);
        QCOMPARE(rowCount("checkout", QString("chkoutid='%1' and roomno=101 and guestid=104").arg(document("CO", 1))),
                 1);
        QCOMPARE(rowCount("checkout", QString("chkoutid='%1' and roomno=201 and guestid=105").arg(document("CO", 2))),
                 1);
        // Only guest 105 owed anything, so there is a single receipt of 1,130.
        QCOMPARE(rowCount("receipt",
                          QString("inv_no='%1' and amount=1130 and guestid=105 and roomno=201").arg(document("CO", 2))),
                 1);
        QCOMPARE(rowCount("receipt"), 1);
        // All three rooms used end as VD, and no room is occupied.
        QCOMPARE(rowCount("roomrack", "roomno in (101, 102, 201) and rmstatus='VD' and guestid=0"), 3);
        QCOMPARE(rowCount("roomrack", "rmstatus='OC'"), 0);
    }
};

// Builds the application and runs each slot in turn; a slot with a _data function runs once per
// data row.
QTEST_MAIN(TestFrontDesk)
#include "tst_frontdesk.moc"
