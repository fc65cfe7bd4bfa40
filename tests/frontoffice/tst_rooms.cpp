/*
 * Drives the front-office room screens through their widgets and checks the rows they leave in the
 * roomrack and rmgroup tables. Each slot builds its own TestEnv, opens a list or setup form, and
 * answers prompts by queueing replies on env.prompts() before the click that raises them.
 * whenModal registers what to do inside a modal dialog and is always called before the click that
 * opens it, since that dialog then runs its own event loop. Work at another workstation is
 * simulated by writing through a second connection or OtherWorkstation while a dialog is open.
 * room and gridColumn read the stored result back, and ReportOutput::setSink captures printed
 * pages instead of printing them.
 */
#include "Controls.h"
#include "ModalDriver.h"
#include "OtherWorkstation.h"
#include "ReportText.h"
#include "TestEnv.h"
#include "frame/MenuCommands.h"
#include "frontoffice/CodeNameMasters.h"
#include "frontoffice/FrontOfficeCommands.h"
#include "frontoffice/RoomBlockDialog.h"
#include "frontoffice/RoomList.h"
#include "frontoffice/RoomRackList.h"
#include "frontoffice/RoomSetup.h"
#include "frontoffice/RoomStatusList.h"
#include "platform/Database.h"
#include "platform/drawing/report/ReportLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {

// Waits until the window is really active, so the key clicks sent next reach it; a failing QVERIFY
// here returns only from this helper, not from the calling slot.
void showActive(QWidget *form)
{
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

// Queues Yes before clicking btnSave, so the save's confirmation question is answered instead of
// blocking the test.
void saveWithYes(TestEnv &env, QWidget *dialog)
{
    env.prompts().answers.push_back(Prompts::Yes);
    child<QPushButton>(dialog, "btnSave")->click();
}

// What another workstation does while a dialog is open: check a guest into the room.
void checkInElsewhere(TestEnv &env, int roomno)
{
    // A second named connection on the same database file, so the update is written outside the
    // connection the dialog reads from, as a check-in at another workstation would be.
    Connection &other = Database::open("otherWorkstation", env.databaseFile());
    Query q(other);
    // Marks the room occupied by guest 101; the tests then expect the dialogs to refuse to
    // overwrite it.
    q.add(QString("update roomrack set rmstatus='OC', guestid=101 where roomno=%1").arg(roomno));
    q.exec();
}

// Joins type, group, status, remarks and guest id with '|', e.g. SINGLE|102|VC|SEA VIEW|0; an
// absent room gives an empty string, which roomDeleteGuard reads as deleted.
QString room(int roomno)
{
    Query q;
    q.add(QString("select * from roomrack where roomno=%1").arg(roomno));
    q.open();
    return q.eof() ? QString()
                   : QStringList{q.str("rmtype"), q.str("rmgrp"), q.str("rmstatus"), q.str("remarks"), q.str("guestid")}
                         .join('|');
}

// Sorted so the comparison does not depend on the order in which the grid shows its rows.
QStringList gridColumn(const MasterGrid *grid, const QString &field)
{
    QStringList values;
    for (int row = 0; row < grid->rows()->rowCount(); ++row)
        values << grid->rows()->valueAt(row, field).toString();
    values.sort();
    return values;
}

} // namespace

class TestRooms : public QObject {
    Q_OBJECT

private slots:
    // Codes are proposed in sequence (101, then 102), names are stored upper-cased, a group still
    // used by a room cannot be deleted, and the printed list shows only what remains.
    void roomGroupsKeysAndDeleteGuard()
    {
        TestEnv env;
        CodeNameSetup first(RoomGroups::setup());
        first.show();
        QCOMPARE(first.txtCode->text(), QString("101"));
        QTest::keyClicks(first.txtName, "standard");
        saveWithYes(env, &first);
        QCOMPARE(countRows("select count(*) from rmgroup where rmgrp=101 and description='STANDARD'"), 1);
        CodeNameSetup second(RoomGroups::setup());
        second.show();
        QCOMPARE(second.txtCode->text(), QString("102"));
        QTest::keyClicks(second.txtName, "suite");
        saveWithYes(env, &second);

        // Room 1 uses group 101, so the delete of 101 below must be refused.
        execSql("insert into roomrack (roomno, rmtype, rmgrp, rmstatus) values (1, 'TWIN', 101, 'VC')");
        CodeNameList list(RoomGroups::list());
        // Clears what the saves showed, so texts() holds only the prompts of the deletes.
        env.prompts().reset();
        QVERIFY(list.grid->locate("rmgrp", 101));
        list.btnDelete->click();
        QCOMPARE(env.prompts().texts(), QStringList({"Record Found"})); // before any question
        QVERIFY(list.grid->locate("rmgrp", 102));
        // Only this delete asks a question, so a single Yes is queued; the caption of that
        // question is checked next.
        env.prompts().answers.push_back(Prompts::Yes);
        list.btnDelete->click();
        QCOMPARE(env.prompts().shown.back().caption, QString("Record Delete"));
        QCOMPARE(countRows("select count(*) from rmgroup"), 1);
        QCOMPARE(list.grid->rows()->rowCount(), 1);

        QString page;
        // The sink receives the report instead of printing it and keeps its first page's text; it
        // is cleared again right after the click.
        ReportOutput::setSink([&](Report &report, const QString &) { page = reportPages(report).value(0); });
        list.btnList->click();
        ReportOutput::setSink({});
        // DotMatchesEverythingOption lets .* cross line breaks, so the pattern fixes only the
        // order: page count, title, column heads, then the one remaining group 101.
        static const QRegularExpression printed("Page 1 of 1.*Room Group List.*Code +Description.*101 +STANDARD",
                                                QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(page.contains(printed), qPrintable(page));
    }

    void roomIsAddedByKeyboardAndOnlyOnce()
    {
        // The rack starts with ten rooms, 101 among them; removing 101 lets the dialog add it
        // anew, and a count of ten afterwards shows exactly one row was written.
        TestEnv env(true);
        execSql("delete from roomrack where roomno=101");
        RoomList list;
        list.show();
        // Runs inside the RoomSetup that btnAdd opens: defaults are TWIN and VC, and Return moves
        // focus field by field.
        whenModal([&](QWidget *dialog) {
            auto *setup = static_cast<RoomSetup *>(dialog);
            QCOMPARE(setup->cboRmType->currentText(), QString("TWIN"));
            QCOMPARE(setup->cboStatus->currentText(), QString("VC"));
            QCOMPARE(setup->focusWidget(), setup->txtRoomNo);
            QTest::keyClicks(setup->txtRoomNo, "101");
            QTest::keyClick(setup->txtRoomNo, Qt::Key_Return);
            QCOMPARE(setup->focusWidget(), setup->cboRmType);
            // Index 2 picks the type that is stored below as SINGLE.
            setup->cboRmType->setCurrentIndex(2);
            // Return on the type field opens the group search as a further modal, so its handler
            // is registered before that key is sent.
            whenModal(
                [](QWidget *seek) {
                    QCOMPARE(seek->windowTitle(), QString("Room Group Master Search"));
                    QTest::keyClicks(child<QLineEdit>(seek, "txtSearch"), "dlx"); // nothing
                    child<QLineEdit>(seek, "txtSearch")->clear();
                    // "del" narrows the search to the DELUXE group and Return picks it, filling
                    // group 102 and its name into the setup.
                    QTest::keyClicks(child<QLineEdit>(seek, "txtSearch"), "del");
                    QTest::keyClick(child<QLineEdit>(seek, "txtSearch"), Qt::Key_Return);
                },
                setup);
            QTest::keyClick(setup->cboRmType, Qt::Key_Return);
            // QTRY retries for a while, as the focus may move only after the search dialog has
            // returned.
            QTRY_COMPARE(setup->focusWidget(), setup->cboStatus);
            QCOMPARE(setup->txtRmGroup->text(), QString("102"));
            QCOMPARE(setup->txtDetail->text(), QString("DELUXE"));
            QTest::keyClick(setup->cboStatus, Qt::Key_Return);
            QCOMPARE(setup->focusWidget(), setup->txtRemarks);
            QTest::keyClicks(setup->txtRemarks, "sea view");
            QTest::keyClick(setup->txtRemarks, Qt::Key_Return);
            QCOMPARE(setup->focusWidget(), setup->btnSave);
            saveWithYes(env, setup);
        });
        list.btnAdd->click();
        // Remarks are stored upper-cased and a new room gets guest 0; the list then moves onto the
        // new room.
        QCOMPARE(room(101), QString("SINGLE|102|VC|SEA VIEW|0"));
        QCOMPARE(list.grid->current("roomno").toInt(), 101);

        // The same number again: refused before the question, nothing written.
        env.prompts().reset();
        // A dialog opened directly, outside the list, with the group typed in by hand; showActive
        // lets the key clicks reach it.
        RoomSetup again;
        showActive(&again);
        QTest::keyClicks(again.txtRoomNo, "101");
        again.txtRmGroup->setText("101");
        // The duplicate is refused before the confirmation question, so no Yes is queued and the
        // dialog stays open.
        again.btnSave->click();
        QCOMPARE(env.prompts().texts(), QStringList{"Already Exist"});
        QVERIFY(again.isVisible());
        QCOMPARE(room(101), QString("SINGLE|102|VC|SEA VIEW|0"));
        QCOMPARE(countRows("select count(*) from roomrack"), 10);

        // Without a group nothing is saved either.
        env.prompts().reset();
        again.txtRoomNo->setText("106");
        again.txtRmGroup->clear();
        again.btnSave->click();
        QCOMPARE(env.prompts().texts(), QStringList{"Choose the room group."});
        QCOMPARE(countRows("select count(*) from roomrack"), 10);
    }

    // Every column of the room list, titled in words as the rack lists are.
    void roomListTitles()
    {
        TestEnv env(true);
        RoomList list;
        list.show();
        QHeaderView *header = list.grid->horizontalHeader();
        QStringList titles;
        // Walks the sections in visual order and skips hidden ones, so the titles are what the
        // user sees from left to right, not the model's column order.
        for (int visual = 0; visual < header->count(); ++visual)
            if (const int logical = header->logicalIndex(visual); !header->isSectionHidden(logical))
                titles << list.grid->model()->headerData(logical, Qt::Horizontal).toString();
        QCOMPARE(titles, QStringList({"Room No.", "Type", "Group", "Group Name", "Status", "Remarks", "Guest Id"}));
    }

    void editChangesAFreeRoomOnly()
    {
        TestEnv env(true);
        // Room 102 is occupied before the list loads; its edit must not open a dialog.
        execSql("update roomrack set rmstatus='OC', guestid=101 where roomno=102");
        RoomList list;
        list.show();
        bool opened = false;
        QVERIFY(list.grid->locate("roomno", 102));
        // Closes any modal that opens within 50 ms and records it, so a wrongly opened dialog
        // fails the test instead of blocking it; qWait(100) gives the timer time to fire.
        QTimer::singleShot(50, [&] {
            if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != &list) {
                opened = true;
                modal->close();
            }
        });
        list.btnEdit->click();
        QTest::qWait(100);
        QVERIFY(!opened);

        // A free room: its number cannot change, the rest is stored with guest 0.
        QVERIFY(list.grid->locate("roomno", 203));
        whenModal([&](QWidget *dialog) {
            auto *setup = static_cast<RoomSetup *>(dialog);
            // The key cannot be changed on edit; status and remarks come from the stored row (BL,
            // PAINTING) and the group name from group 102.
            QVERIFY(setup->txtRoomNo->isReadOnly() && !setup->txtRoomNo->isEnabled());
            QCOMPARE(setup->cboStatus->currentText(), QString("BL"));
            QCOMPARE(setup->txtRemarks->text(), QString("PAINTING"));
            QCOMPARE(setup->txtDetail->text(), QString("DELUXE"));
            setup->cboStatus->setCurrentText("VD");
            saveWithYes(env, setup);
        });
        list.btnEdit->click();
        // Only the status changed: remarks are kept and the guest stays 0.
        QCOMPARE(room(203), QString("DOUBLE|102|VD|PAINTING|0"));

        // Checked in at another workstation while the dialog was open: nothing is changed,
        // and saved again the occupied room is still refused.
        QVERIFY(list.grid->locate("roomno", 201));
        bool stayedOpen = false;
        whenModal([&](QWidget *dialog) {
            auto *setup = static_cast<RoomSetup *>(dialog);
            // Checks the room in after the dialog has loaded it, so the stored row no longer
            // matches what the dialog read.
            checkInElsewhere(env, 201);
            setup->cboStatus->setCurrentText("BL");
            // The first save detects the change made elsewhere and reports it; the second save
            // then finds the room occupied and is refused as an error, leaving the dialog open.
            saveWithYes(env, setup);
            QVERIFY(env.prompts().last().startsWith("Room 201 was changed at another workstation"));
            saveWithYes(env, setup);
            stayedOpen = setup->isVisible();
            setup->btnCancel->click();
        });
        list.btnEdit->click();
        QVERIFY(stayedOpen);
        QCOMPARE(env.prompts().shown.back().kind, QString("error"));
        QCOMPARE(env.prompts().last(), QString("Room 201 is occupied. Nothing was saved."));
        // The other workstation's check-in is untouched: status OC, guest 101, no remarks.
        QCOMPARE(room(201), QString("DELUX|102|OC||101"));

        // Checked in after the list was loaded: no dialog opens.
        env.prompts().reset();
        QVERIFY(list.grid->locate("roomno", 202));
        // The grid still shows 202 as vacant; the edit reads the stored row and refuses with a
        // message instead of opening the dialog.
        checkInElsewhere(env, 202);
        list.btnEdit->click();
        QCOMPARE(env.prompts().texts(), QStringList{"Room 202 is occupied."});
    }

    // Another workstation blocks a room that the list showed vacant: the dialog opens on the
    // room as stored and keeps the block; blocked while the dialog is open, the save is
    // refused and the dialog shows the block.
    void roomBlockedElsewhereStaysBlocked()
    {
        TestEnv env(true);
        // Runs statements as another workstation on the same file through at(); the list's own
        // rows are not refreshed by it.
        OtherWorkstation other(env.databaseFile());
        const auto blockElsewhere = [&](int roomno) {
            other.at([&] {
                execSql(QString("update roomrack set rmstatus='BL', remarks='LEAK' where roomno=%1").arg(roomno));
            });
        };
        RoomList list;
        list.show();
        // Blocked after the list loaded: the grid still says VC below, but the dialog must show
        // the stored BL and LEAK.
        blockElsewhere(202);
        QVERIFY(list.grid->locate("roomno", 202));
        QCOMPARE(list.grid->current("rmstatus").toString(), QString("VC"));
        whenModal([&](QWidget *dialog) {
            auto *setup = static_cast<RoomSetup *>(dialog);
            QCOMPARE(setup->cboStatus->currentText(), QString("BL"));
            QCOMPARE(setup->txtRemarks->text(), QString("LEAK"));
            saveWithYes(env, setup);
        });
        list.btnEdit->click();
        // Saving without changes keeps the block written elsewhere, guest still 0.
        QCOMPARE(room(202), QString("DELUX|102|BL|LEAK|0"));

        QVERIFY(list.grid->locate("roomno", 201));
        QString status, remarks;
        whenModal([&](QWidget *dialog) {
            auto *setup = static_cast<RoomSetup *>(dialog);
            // Blocked after the dialog read the room, so the type change below must be refused
            // rather than written over the block.
            blockElsewhere(201);
            setup->cboRmType->setCurrentText("SUIT");
            saveWithYes(env, setup);
            // Read before Cancel: after the refusal the dialog shows the stored status and
            // remarks, not the ones it opened with.
            status = setup->cboStatus->currentText();
            remarks = setup->txtRemarks->text();
            setup->btnCancel->click();
        });
        list.btnEdit->click();
        QCOMPARE(env.prompts().shown.back().kind, QString("error"));
        QVERIFY(env.prompts().last().startsWith("Room 201 was changed at another workstation"));
        // The type stays DELUX: nothing of the refused save was written.
        QCOMPARE(room(201), QString("DELUX|102|BL|LEAK|0"));
        QCOMPARE(status, QString("BL"));
        QCOMPARE(remarks, QString("LEAK"));
    }

    // Each row gives a statement that prepares room 105, the prompt texts expected on delete, and
    // whether the room ends up deleted.
    void roomDeleteGuard_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<bool>("deleted");
        // A stay in inhouse with a checkout recorded still counts as use of the room and blocks
        // its delete.
        QTest::newRow("checked-out stay") << "insert into inhouse (guestid, roomno, checkout) values (101, 105, 1)"
                                          << QStringList{"Record Found"} << false;
        QTest::newRow("occupied") << "update roomrack set rmstatus='OC', guestid=101 where roomno=105"
                                  << QStringList{"Record Found"} << false;
        // select 1 changes nothing, so room 105 stays free and never used.
        QTest::newRow("free, never used") << "select 1" << QStringList{"Are You Sure"} << true;
    }
    void roomDeleteGuard()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, prompts);
        QFETCH(bool, deleted);
        TestEnv env(true);
        execSql(setup);
        RoomList list;
        QVERIFY(list.grid->locate("roomno", 105));
        // Yes is queued in every row, but only the free room's prompt is a question that takes it.
        env.prompts().answers.push_back(Prompts::Yes);
        list.btnDelete->click();
        QCOMPARE(env.prompts().texts(), prompts);
        if (deleted)
            QCOMPARE(env.prompts().shown.front().caption, QString("Delete Record"));
        // room() is empty only when no row for 105 is left.
        QCOMPARE(room(105).isEmpty(), deleted);
    }

    void blockUnblockFromTheStatusGrid()
    {
        TestEnv env(true);
        // Room 101 is made occupied; the status grid opens positioned on it, showing its guest's
        // name.
        execSql("update roomrack set rmstatus='OC', guestid=101 where roomno=101");
        RoomStatusList list;
        showActive(&list);
        QCOMPARE(list.grid->current("GuestName").toString(), QString("RAM BAHADUR THAPA"));
        bool opened = false;
        QTimer::singleShot(50, [&] {
            if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != &list) {
                opened = true;
                modal->close();
            }
        });
        QTest::keyClick(list.grid, Qt::Key_Return); // room 101 is occupied
        QTest::qWait(100);
        QVERIFY(!opened);

        // Search text 20 keeps the three rooms 201 to 203.
        QTest::keyClicks(list.txtSearch, "20");
        QCOMPARE(list.grid->rows()->rowCount(), 3);
        QVERIFY(list.grid->locate("roomno", 203));
        whenModal([&](QWidget *dialog) {
            auto *block = static_cast<RoomBlockDialog *>(dialog);
            QCOMPARE(block->windowTitle(), QString("Block/UnBlock Setup"));
            QCOMPARE(block->txtRoomNo->text(), QString("203"));
            QCOMPARE(block->txtType->text(), QString("DOUBLE"));
            QCOMPARE(block->txtCurrentStatus->text(), QString("BL"));
            QCOMPARE(block->cboStatus->currentText(), QString("BL"));
            QCOMPARE(block->txtRemarks->text(), QString()); // starts empty
            QCOMPARE(block->focusWidget(), block->cboStatus);
            block->cboStatus->setCurrentText("VC");
            QTest::keyClick(block->cboStatus, Qt::Key_Return);
            QCOMPARE(block->focusWidget(), block->txtRemarks);
            QTest::keyClick(block->txtRemarks, Qt::Key_Return); // to "&Update", which asks nothing
        });
        // A double-click opens the block dialog for the current row, as Return would have done for
        // room 101 above.
        emit list.grid->doubleClicked(list.grid->currentIndex());
        // Update stores the chosen status and the empty remarks in place of PAINTING, asks no
        // question, then reloads the whole unfiltered list positioned on room 203.
        QCOMPARE(room(203), QString("DOUBLE|102|VC||0"));
        QCOMPARE(env.prompts().shown.size(), size_t(0));
        QCOMPARE(list.grid->current("roomno").toInt(), 203); // the whole list again, on the room
        QCOMPARE(list.grid->rows()->rowCount(), 10);

        // Checked in elsewhere while the dialog is open: the room keeps its guest.
        QVERIFY(list.grid->locate("roomno", 202));
        whenModal([&](QWidget *dialog) {
            auto *block = static_cast<RoomBlockDialog *>(dialog);
            // Checked in after the dialog read the room: Update must refuse and keep the dialog
            // open.
            checkInElsewhere(env, 202);
            QTest::keyClicks(block->txtRemarks, "leak");
            block->btnUpdate->click();
            QVERIFY(block->isVisible());
            block->btnClose->click();
        });
        emit list.grid->doubleClicked(list.grid->currentIndex());
        QVERIFY(env.prompts().last().contains("Room 202 is occupied"));
        QCOMPARE(room(202), QString("DELUX|102|OC||101"));

        // Another workstation blocks a room the list shows vacant: the dialog opens on the
        // block as stored; blocked again while it is open, "&Update" writes nothing and shows
        // the room as stored, its remarks too, and a second "&Update" then stores the user's
        // status with the remarks shown, never the other workstation's unseen.
        OtherWorkstation other(env.databaseFile());
        const auto blockElsewhere = [&](const QString &remarks) {
            other.at([&] { execSql("update roomrack set rmstatus='BL', remarks='" + remarks + "' where roomno=201"); });
        };
        QVERIFY(list.grid->locate("roomno", 201));
        QCOMPARE(list.grid->current("rmstatus").toString(), QString("VC"));
        // Blocked before the dialog opens, while the grid still shows VC.
        blockElsewhere("LEAK");
        whenModal([&](QWidget *dialog) {
            auto *block = static_cast<RoomBlockDialog *>(dialog);
            QCOMPARE(block->txtCurrentStatus->text(), QString("BL"));
            QCOMPARE(block->cboStatus->currentText(), QString("BL"));
            QCOMPARE(block->txtRemarks->text(), QString()); // starts empty
            // Blocked again with other remarks after the dialog opened, so the first Update finds
            // the room changed and writes nothing.
            blockElsewhere("PAINT");
            block->cboStatus->setCurrentText("VD");
            QTest::keyClicks(block->txtRemarks, "dust");
            block->btnUpdate->click();
            QVERIFY(block->isVisible());
            QVERIFY(env.prompts().last().startsWith("Room 201 was changed at another workstation"));
            QCOMPARE(room(201), QString("DELUX|102|BL|PAINT|0"));
            QCOMPARE(block->txtCurrentStatus->text(), QString("BL"));
            QCOMPARE(block->txtRemarks->text(), QString("PAINT"));
            QCOMPARE(block->cboStatus->currentText(), QString("VD")); // the user's choice stays
            block->btnUpdate->click();
        });
        emit list.grid->doubleClicked(list.grid->currentIndex());
        QCOMPARE(room(201), QString("DELUX|102|VD|PAINT|0"));
    }

    // Status filters the rack list, an empty status meaning every room, and the typed prefix
    // narrows it by room number; BL from 1 is empty because the only blocked room, 203, starts
    // with 2.
    void rackListByStatusAndPrefix_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("rooms");
        QTest::newRow("no status: every room")
            << ""
            << "" << QStringList{"101", "102", "103", "104", "105", "201", "202", "203", "301", "302"};
        QTest::newRow("VD") << "VD"
                            << "" << QStringList{"104"};
        QTest::newRow("VC from 2") << "VC"
                                   << "2" << QStringList{"201", "202"};
        QTest::newRow("BL from 1") << "BL"
                                   << "1" << QStringList{};
    }
    void rackListByStatusAndPrefix()
    {
        QFETCH(QString, status);
        QFETCH(QString, prefix);
        QFETCH(QStringList, rooms);
        TestEnv env(true);
        MasterSeek list(roomRackList("Rack", status));
        list.show();
        QTest::keyClicks(list.txtSearch, prefix);
        QCOMPARE(gridColumn(list.grid, "roomno"), rooms);
    }

    void rackListReportHasOneBandPerGroup()
    {
        TestEnv env(true);
        // The menu reaches the forms only through registered commands, so registration comes
        // before run.
        RegisterFrontOfficeCommands();
        QStringList pages;
        ReportOutput::setSink([&](Report &report, const QString &) { pages = reportPages(report); });
        // Prints the rack list from the form, then Escape closes it so run returns and the sink
        // can be cleared.
        whenModal([](QWidget *form) {
            QCOMPARE(form->windowTitle(), QString("Room Rack"));
            child<QPushButton>(form, "btnList")->click();
            QTest::keyClick(form, Qt::Key_Escape);
        });
        QVERIFY(MenuCommands::run(MenuItem::Rooms));
        ReportOutput::setSink({});
        QCOMPARE(pages.size(), 1);
        const QString page = pages[0];
        for (const char *text : {"Rack List", "Page 1 of 1", "Date: 2026/12/12", "Room No.", "Remarks"})
            QVERIFY2(page.contains(text), qPrintable(text + ("\n" + page)));
        // Group names in order, each followed by its rooms: STANDARD holds 101 and 105, DELUXE
        // holds 203 (blocked, remarks PAINTING), and SUITE holds 302.
        static const QRegularExpression bands("STANDARD.*101 +SINGLE.*105 +TRIPLE.*DELUXE.*203 +DOUBLE +PAINTING +BL"
                                              ".*SUITE.*302 +SUIT",
                                              QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(page.contains(bands), qPrintable(page));
    }

    void menuOpensTheRoomScreens_data()
    {
        // For each menu item: the caption of the form it opens and the number of rows in that
        // form's grid.
        QTest::addColumn<MenuItem>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("rows");
        QTest::newRow("room maintenance") << MenuItem::RoomStatus << "Room Maintained" << 10;
        QTest::newRow("room stock") << MenuItem::AvailableRooms << "Available Room " << 8;
        QTest::newRow("VD list") << MenuItem::VacantDirtyRooms << "Room Rack List (VD)" << 1;
        QTest::newRow("room groups") << MenuItem::RoomGroups << "Room Group" << 3;
        QTest::newRow("rooms") << MenuItem::Rooms << "Room Rack" << 10;
        QTest::newRow("guests") << MenuItem::Guests << "Guest Master Setup" << 3;
    }
    void menuOpensTheRoomScreens()
    {
        QFETCH(MenuItem, item);
        QFETCH(QString, caption);
        QFETCH(int, rows);
        TestEnv env(true);
        RegisterFrontOfficeCommands();
        QString seen;
        int listed = -1;
        // Records the caption and grid rows of whatever form the menu opens, then Escape closes it
        // so run can return.
        whenModal([&](QWidget *form) {
            seen = form->windowTitle();
            listed = child<MasterGrid>(form, "grid")->rows()->rowCount();
            QTest::keyClick(form, Qt::Key_Escape);
        });
        QVERIFY(MenuCommands::run(item));
        QCOMPARE(seen, caption);
        QCOMPARE(listed, rows);
    }
};

// Builds a main that creates the application object the widgets need and runs every slot.
QTEST_MAIN(TestRooms)
#include "tst_rooms.moc"
