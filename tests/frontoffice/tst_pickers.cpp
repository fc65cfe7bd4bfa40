/*
 * Tests the room pickers that vacantRoomSeek, occupiedRoomSeek and inhouseSeek build inside a
 * MasterSeek dialog, with each test running inside its own TestEnv. Each test seeds rows with
 * execSql and addStay, then drives the search box and grid with simulated keys. It reads the
 * listed rows back through column and the picked row through chosen and taken. Together the tests
 * pin down which rows each picker lists and how typed text narrows them. They also pin down how
 * Return, Escape, reject or a double click decide between a chosen row, an unchosen current row,
 * and the zero-and-empty result of an empty list.
 */
#include "TestEnv.h"
#include "core/SaveRoutines.h"
#include "frontoffice/Seeks.h"
#include "platform/Database.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>

namespace {

// Returns the field's text for every grid row in grid order, so a comparison against it checks
// both which rows are listed and their order.
QStringList column(const MasterGrid *grid, const QString &field)
{
    QStringList values;
    for (int row = 0; row < grid->rows()->rowCount(); ++row)
        values << grid->rows()->valueAt(row, field).toString();
    return values;
}

// Takes the list by value and returns it sorted, for grids whose row order the test does not fix.
QStringList sorted(QStringList values)
{
    values.sort();
    return values;
}

// Adds an in-house stay arriving 2026/12/10 with no chkinid of its own; checkedOut writes 1 or 0
// to the checkout column, which the pickers use to drop or keep the stay.
void addStay(int roomno, int guestid, bool checkedOut, const QString &paymode = "CASH")
{
    execSql(QString("insert into inhouse (arrdate, guestid, roomno, paymode, checkout) values ('2026/12/10', %1, %2, "
                    "'%3', %4)")
                .arg(guestid)
                .arg(roomno)
                .arg(paymode)
                .arg(checkedOut ? 1 : 0));
}

// Used where a test checks keyboard focus, which needs the window shown, activated and confirmed
// active first.
void showActive(QWidget *form)
{
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

} // namespace

class TestPickers : public QObject {
    Q_OBJECT

private slots:
    // Demo rooms starting with 1: 101 102 103 105 are VC, 104 is VD.
    void vacantPickerListsAPrefixOfOneStatus_data()
    {
        // Case one saves pending lines for 102 and 103 and deletes 103's, so only 102 drops out of
        // VC. Case two has no such table. Case three marks 102 and 103 OC, and both are listed
        // despite 102's pending line.
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("pendingTable");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("VC, own pending line left out") << "VC" << true << QStringList{"101", "103", "105"};
        QTest::newRow("VC, user never opened check-in") << "VC" << false << QStringList{"101", "102", "103", "105"};
        QTest::newRow("OC, pending lines not left out") << "OC" << true << QStringList{"102", "103"};
    }
    void vacantPickerListsAPrefixOfOneStatus()
    {
        QFETCH(QString, status);
        QFETCH(bool, pendingTable);
        QFETCH(QStringList, expected);
        TestEnv env(true);
        if (pendingTable) {
            CreateWorkTable("CHECKIN", 1);
            const auto pending = [](int sn, const QString &room) {
                SaveCheckinLine(SaveMode::Insert, {.sn = sn,
                                                   .roomNo = room,
                                                   .guestName = "PENDING GUEST",
                                                   .guestClass = "(None)",
                                                   .pax = 1,
                                                   .natId = "NP"});
            };
            pending(1, "102");
            pending(2, "103");
            execSql("delete from tCheckIn1 where sn=2");
        }
        CreateWorkTable("CHECKIN", 2); // another user's lines never count
        execSql("insert into tCheckIn2 (sn, roomno) values (1, '101')");
        // Only in the OC case do these two rooms leave VC, making them the whole OC list.
        if (status == "OC")
            execSql("update roomrack set rmstatus='OC' where roomno in (102, 103)");
        MasterSeek seek(vacantRoomSeek(status));
        seek.show();
        QCOMPARE(seek.windowTitle(), QString("Vaccant Room List"));
        // After "1" every listed room starts with 1 and carries the requested status. "10" keeps
        // the same rows and "109" leaves none, showing that the filter matches the room number's
        // start.
        QTest::keyClicks(seek.txtSearch, "1");
        QCOMPARE(column(seek.grid, "roomno"), expected);
        QCOMPARE(column(seek.grid, "rmstatus"), QStringList(expected.size(), status));
        QTest::keyClicks(seek.txtSearch, "0");
        QCOMPARE(seek.grid->rows()->rowCount(), expected.size());
        QTest::keyClicks(seek.txtSearch, "9");
        QCOMPARE(seek.grid->rows()->rowCount(), 0);
    }

    void vacantPickerTellsWhetherARoomWasChosen()
    {
        TestEnv env(true);
        MasterSeek seek(vacantRoomSeek());
        showActive(&seek);
        QCOMPARE(seek.grid->rows()->rowCount(), 8); // every VC room
        // Down in the box hands focus to the grid on its first row, 101. The second Down moves to
        // 102, and only Return picks it, copying its room number back into the box.
        QTest::keyClick(seek.txtSearch, Qt::Key_Down);
        QVERIFY(seek.grid->hasFocus());
        QTest::keyClick(seek.grid, Qt::Key_Down);
        QCOMPARE(seek.txtSearch->text(), QString()); // moving does not choose
        QTest::keyClick(seek.grid, Qt::Key_Return);
        QVERIFY(!seek.isVisible());
        QCOMPARE(seek.txtSearch->text(), QString("102"));
        QVERIFY(seek.chosen());
        QCOMPARE(seek.taken("roomno").toInt(), 102);
        QCOMPARE(seek.taken("rmtype").toString(), QString("TWIN"));
        QCOMPARE(seek.taken("description").toString(), QString("STANDARD"));

        // Enter in the empty box closes with the current row but nothing chosen.
        MasterSeek closed(vacantRoomSeek());
        closed.show();
        QTest::keyClick(closed.txtSearch, Qt::Key_Return);
        QVERIFY(!closed.chosen());
        // taken still reads the current row, which is 101, the first listed.
        QCOMPARE(closed.taken("roomno").toInt(), 101);

        // Typed text left in the box counts as a choice of the current row.
        MasterSeek typed(vacantRoomSeek());
        typed.show();
        // "20" leaves 201 as the first row, and Escape with that text in the box still counts as
        // chosen.
        QTest::keyClicks(typed.txtSearch, "20");
        QTest::keyClick(typed.txtSearch, Qt::Key_Escape);
        QVERIFY(typed.chosen());
        QCOMPARE(typed.taken("roomno").toInt(), 201);
        QCOMPARE(typed.taken("description").toString(), QString("DELUXE"));

        MasterSeek empty(vacantRoomSeek());
        empty.show();
        QTest::keyClicks(empty.txtSearch, "9");
        QTest::keyClick(empty.txtSearch, Qt::Key_Return);
        QVERIFY(!empty.chosen());
        // With no row left after "9", taken gives 0 for the number and empty text for every other
        // field.
        QCOMPARE(empty.taken("roomno").toInt(), 0);
        QCOMPARE(empty.taken("rmtype").toString(), QString());
        QCOMPARE(empty.taken("description").toString(), QString());
    }

    void occupiedPickerFindsOpenStaysByRoomPrefixOrName()
    {
        TestEnv env(true);
        addStay(101, 101, false);
        // Guest 102 is the JOHN SMITH that the name search and the field checks below rely on.
        addStay(201, 102, false, "CARD");
        addStay(102, 103, true); // checked out
        MasterSeek seek(occupiedRoomSeek());
        showActive(&seek);
        QCOMPARE(seek.windowTitle(), QString("Occupied Room List"));
        // Open stays come back in no fixed order, hence the sort before comparing.
        QCOMPARE(sorted(column(seek.grid, "roomno")), QStringList({"101", "201"}));
        QTest::keyClicks(seek.txtSearch, "10"); // 102 is checked out
        QCOMPARE(column(seek.grid, "roomno"), QStringList{"101"});
        seek.txtSearch->clear();
        QTest::keyClicks(seek.txtSearch, "smi"); // part of the guest's name
        QCOMPARE(column(seek.grid, "roomno"), QStringList{"201"});
        seek.txtSearch->clear();
        // After "2" only 201 is left, so Down and Return choose it.
        QTest::keyClicks(seek.txtSearch, "2");
        QTest::keyClick(seek.txtSearch, Qt::Key_Down);
        QTest::keyClick(seek.grid, Qt::Key_Return);
        QVERIFY(seek.chosen());
        QCOMPARE(seek.txtSearch->text(), QString("201"));
        QCOMPARE(seek.taken("roomno").toInt(), 201);
        QCOMPARE(seek.taken("guestid").toInt(), 102);
        QCOMPARE(seek.taken("guestname").toString(), QString("JOHN SMITH"));
        QCOMPARE(seek.taken("guestclass").toString(), QString("VIP"));
        QCOMPARE(seek.taken("nationality").toString(), QString("BRITISH"));
        // addStay sets no chkinid, so the expected one is read from the stored stay.
        QCOMPARE(seek.taken("chkinid").toString(), sqlValue("select chkinid from inhouse where roomno=201").toString());

        MasterSeek empty(occupiedRoomSeek());
        empty.show();
        QTest::keyClicks(empty.txtSearch, "9");
        // reject closes without Return; with no rows it must give the same empty result as Enter
        // in an empty list.
        empty.reject();
        QVERIFY(!empty.chosen());
        QCOMPARE(empty.taken("roomno").toInt(), 0);
        QCOMPARE(empty.taken("guestid").toInt(), 0);
        QCOMPARE(empty.taken("chkinid").toString(), QString());
        QCOMPARE(empty.taken("guestname").toString(), QString());
    }

    void inhouseSearchMatchesAnyPartOfRoomOrName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rooms");
        // Rooms come back ordered as numbers (2 12 20 31 102), not in the insertion order (102 20
        // 12 2 31). "2" matches anywhere in the room number, so 31 is the only open stay left out.
        QTest::newRow("one digit") << "2" << QStringList{"2", "12", "20", "102"};
        QTest::newRow("part of a name") << "ram" << QStringList{"31"};
        QTest::newRow("digit in a name too") << "7" << QStringList{"31"};
        QTest::newRow("empty") << "" << QStringList{"2", "12", "20", "31", "102"};
        QTest::newRow("checked-out stay only") << "55" << QStringList{};
    }
    void inhouseSearchMatchesAnyPartOfRoomOrName()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rooms);
        TestEnv env;
        execSql("insert into rmgroup values (101, 'STANDARD')");
        execSql("insert into register (guestid, guestname, natid) values (1, 'GUEST ONE', 'NP'), "
                "(2, 'GUEST TWO', 'NP'), (3, 'RAM 7', 'NP')");
        for (int room : {102, 20, 12, 2, 31, 55})
            execSql(QString("insert into roomrack (roomno, rmtype, rmgrp, rmstatus, guestid) values (%1, 'TWIN', 101, "
                            "'OC', 1)")
                        .arg(room));
        for (int room : {102, 20, 12, 2})
            addStay(room, room == 12 ? 2 : 1, false);
        // Room 31's rack row names guest 1, but its stay belongs to guest 3, RAM 7. "ram" and "7"
        // finding 31 therefore shows that the search matches the stay's guest.
        addStay(31, 3, false, "COLT");
        addStay(55, 1, true);
        MasterSeek seek(inhouseSeek());
        seek.show();
        QCOMPARE(seek.windowTitle(), QString("Inhouse Search"));
        if (!text.isEmpty())
            QTest::keyClicks(seek.txtSearch, text);
        // No room holds a 7, so the "7" case can only match through the name.
        QCOMPARE(column(seek.grid, "roomno"), rooms); // by room number
    }

    void inhouseSearchResultFields()
    {
        TestEnv env(true);
        addStay(201, 102, false, "CARD");
        // The checked-out stay on 202 is why the grid below holds exactly one row.
        addStay(202, 102, true);
        MasterSeek seek(inhouseSeek());
        seek.show();
        QCOMPARE(seek.grid->rows()->rowCount(), 1);
        // A double click on the current row chooses it like Return: the picker closes and the room
        // number is copied into the box.
        emit seek.grid->doubleClicked(seek.grid->currentIndex());
        QVERIFY(!seek.isVisible());
        QCOMPARE(seek.txtSearch->text(), QString("201"));
        QVERIFY(seek.chosen());
        QCOMPARE(seek.taken("roomno").toInt(), 201);
        QCOMPARE(seek.taken("paymode").toString(), QString("CARD"));
        QCOMPARE(seek.taken("guestname").toString(), QString("JOHN SMITH"));
        QCOMPARE(seek.taken("guestid").toInt(), 102);
        QCOMPARE(seek.taken("chkinid").toString(), sqlValue("select chkinid from inhouse where roomno=201").toString());
        QCOMPARE(seek.taken("rmgroup").toString(), QString("DELUXE"));
        QCOMPARE(seek.taken("rmtype").toString(), QString("DELUX"));

        // An empty in-house list gives 0 and empty texts.
        execSql("update inhouse set checkout=1");
        MasterSeek empty(inhouseSeek());
        empty.show();
        QCOMPARE(empty.grid->rows()->rowCount(), 0);
        QTest::keyClick(empty.txtSearch, Qt::Key_Return);
        QVERIFY(!empty.chosen());
        QCOMPARE(empty.taken("roomno").toInt(), 0);
        QCOMPARE(empty.taken("guestid").toInt(), 0);
        for (const QString &text :
             {empty.taken("paymode").toString(), empty.taken("guestname").toString(), empty.taken("chkinid").toString(),
              empty.taken("rmgroup").toString(), empty.taken("rmtype").toString()})
            QCOMPARE(text, QString());
    }
};

// QTEST_MAIN builds main, which runs each private slot in declaration order and feeds every row of
// a _data slot to its test.
QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
