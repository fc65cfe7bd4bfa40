/*
 * Drives the front-office master forms through their widgets and checks the results in a test
 * database: the lists, add/edit dialogs and lookups for sources, nationalities, room groups, items
 * and item groups. Each test builds its own TestEnv and clicks buttons or types keys. whenModal
 * callbacks act inside dialogs that a click opens modally, and answers queued in env.prompts()
 * reply to the save or delete question. Races with another workstation are staged through a second
 * connection, OtherWorkstation or RacingPrompts, whose hook runs a statement while a question is
 * open. Outcomes are checked by counting or reading rows with SQL, not only by reading widgets.
 */
#include "Controls.h"
#include "ModalDriver.h"
#include "OtherWorkstation.h"
#include "RacingPrompts.h"
#include "ReportText.h"
#include "TestEnv.h"
#include "core/Lookups.h"
#include "core/Session.h"
#include "frame/ListExport.h"
#include "frame/MenuCommands.h"
#include "frontoffice/CodeNameMasters.h"
#include "frontoffice/FrontOfficeCommands.h"
#include "frontoffice/ItemGroupList.h"
#include "frontoffice/ItemList.h"
#include "frontoffice/ItemSetup.h"
#include "frontoffice/NationalitySetup.h"
#include "frontoffice/RoomSetup.h"
#include "frontoffice/Seeks.h"
#include "platform/Database.h"
#include "platform/Shell.h"
#include "platform/drawing/report/ReportLayout.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {

// Finds the line edit by object name and replaces its text by real key clicks, so the box's
// keyboard handling runs as it would for a user. setText would send no key events.
void typeInto(QWidget *form, const char *box, const QString &text)
{
    auto *edit = child<QLineEdit>(form, box);
    // Cleared first so the typed text replaces any default or stored value rather than being
    // appended to it.
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Shows the form and waits until it is the active window. Checks on focusWidget or hasFocus are
// only meaningful for an active window.
void showActive(QWidget *form)
{
    form->show();
    form->activateWindow();
    // A failed wait is recorded as a test failure, and QVERIFY returns from this helper only.
    QVERIFY(QTest::qWaitForWindowActive(form));
}

// The list form of a master, as the data rows name it.
std::unique_ptr<MasterList> openList(const QString &master)
{
    // Maps the master names used in the data rows to a list form. Any name not matched here, such
    // as "item groups", falls through to ItemGroupList.
    if (master == "sources")
        return std::make_unique<CodeNameList>(Sources::list());
    if (master == "nationalities")
        return std::make_unique<CodeNameList>(Nationalities::list());
    if (master == "room groups")
        return std::make_unique<CodeNameList>(RoomGroups::list());
    if (master == "items")
        return std::make_unique<ItemList>();
    return std::make_unique<ItemGroupList>();
}

// Queues the Yes before clicking Save because the click runs the save at once, and the question
// takes the next queued answer. With nothing queued the question reads as No, as the delete test
// shows.
void saveWithYes(TestEnv &env, QWidget *dialog)
{
    env.prompts().answers.push_back(Prompts::Yes);
    child<QPushButton>(dialog, "btnSave")->click();
}

} // namespace

// Each private slot is one Qt test case, and a slot ending in _data supplies the rows for the slot
// of the same name without the suffix. Each case sets up its own TestEnv, so cases share no
// database state.
class TestMasters : public QObject {
    Q_OBJECT

private slots:
    // New source keys are one more than the largest stored key, and 101 when the table is empty.
    // For example, no rows gives 101, {101} gives 102, and {5} gives 6, so the 101 floor applies
    // only to an empty table.
    void sourceKeysFollowTheHundredAndOneRule_data()
    {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty table") << QList<int>{} << 101;
        QTest::newRow("after the first") << QList<int>{101} << 102;
        QTest::newRow("only key 5") << QList<int>{5} << 6;
    }
    // The drawn key must show in a disabled box, and the typed name is shown in upper case. Saving
    // asks the confirmation question and stores exactly one row under the drawn key.
    void sourceKeysFollowTheHundredAndOneRule()
    {
        QFETCH(QList<int>, stored);
        QFETCH(int, expected);
        TestEnv env;
        for (int key : stored)
            execSql(QString("insert into bsource values (%1, 'S%1')").arg(key));
        CodeNameSetup dialog(Sources::setup());
        dialog.show();
        QCOMPARE(dialog.txtCode->text(), QString::number(expected));
        QVERIFY(!dialog.txtCode->isEnabled());
        QTest::keyClicks(dialog.txtName, "new agent");
        // The upper-casing happens while typing, before any save, so the box itself already shows
        // capitals.
        QCOMPARE(dialog.txtName->text(), QString("NEW AGENT"));
        saveWithYes(env, &dialog);
        // shown.back() is the most recent prompt, here the save question. Its text, caption and
        // default answer of No are all checked.
        QCOMPARE(env.prompts().shown.back().text, QString("Are You Sure"));
        QCOMPARE(env.prompts().shown.back().caption, QString("All Information Correct"));
        QCOMPARE(env.prompts().shown.back().defaultAnswer, Prompts::No);
        QCOMPARE(
            countRows(QString("select count(*) from bsource where sourceid=%1 and sourcenm='NEW AGENT'").arg(expected)),
            1);
    }

    // The key shown when the dialog opens is not the key stored. A row that takes 101 in the
    // meantime makes the save draw again.
    void keyIsDrawnAgainWhenSaving()
    {
        TestEnv env;
        CodeNameSetup dialog(Sources::setup());
        dialog.show();
        QCOMPARE(dialog.txtCode->text(), QString("101"));
        // This stands in for another workstation taking key 101 after the dialog drew it but
        // before Save is pressed.
        execSql("insert into bsource values (101, 'OTHER WORKSTATION')");
        QTest::keyClicks(dialog.txtName, "mine");
        saveWithYes(env, &dialog);
        // countRows returns the single value of the query, so here it yields the id given to the
        // new row: 102, one past the row inserted above.
        QCOMPARE(countRows("select sourceid from bsource where sourcenm='MINE'"), 102);
        // The other row keeps key 101 and its name, so the save neither overwrote nor duplicated
        // it.
        QCOMPARE(countRows("select count(*) from bsource where sourceid=101 and sourcenm='OTHER WORKSTATION'"), 1);
    }

    // With No as the answer to the save question, nothing is inserted into the empty table and the
    // dialog remains open for further editing.
    void answeringNoWritesNothingAndKeepsTheDialog()
    {
        TestEnv env;
        CodeNameSetup dialog(Sources::setup());
        dialog.show();
        QTest::keyClicks(dialog.txtName, "maybe");
        env.prompts().answers.push_back(Prompts::No);
        dialog.btnSave->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(countRows("select count(*) from bsource"), 0);
    }

    void listAddsEditsAndMovesToTheSavedRow()
    {
        // The true argument loads the rows these list tests rely on. Here bsource holds keys 101
        // to 103, so the next drawn key is 104.
        TestEnv env(true);
        CodeNameList list(Sources::list());
        list.show();
        // Set up before the click because btnAdd opens the dialog modally, so the click does not
        // return until this callback has closed it.
        whenModal([&](QWidget *dialog) {
            typeInto(dialog, "txtSourceName", "ANNAPURNA AGENCY");
            saveWithYes(env, dialog);
        });
        list.btnAdd->click();
        // After an add, the list reloads and moves its current row to the new row.
        QCOMPARE(list.grid->current("sourcenm").toString(), QString("ANNAPURNA AGENCY"));
        QCOMPARE(list.grid->current("sourceid").toInt(), 104);

        // Edit opens the row under the grid cursor, so the cursor is placed on 102 first.
        list.grid->locate("sourceid", 102);
        whenModal([&](QWidget *dialog) {
            // The edit dialog must show the stored key and name of the located row before anything
            // is typed.
            QCOMPARE(child<QLineEdit>(dialog, "txtSourceId")->text(), QString("102"));
            QCOMPARE(child<QLineEdit>(dialog, "txtSourceName")->text(), QString("VALLEY TRAVELS"));
            typeInto(dialog, "txtSourceName", "VALLEY TRAVELS PVT");
            saveWithYes(env, dialog);
        });
        list.btnEdit->click();
        // After an edit, the cursor stays on the edited key rather than jumping to the first row.
        QCOMPARE(list.grid->current("sourceid").toInt(), 102);
        QCOMPARE(countRows("select count(*) from bsource where sourcenm='VALLEY TRAVELS PVT'"), 1);
        // Four rows means 3 demo rows plus the one added: the edit updated 102 in place instead of
        // inserting.
        QCOMPARE(countRows("select count(*) from bsource"), 4);
    }

    // A single quote in the search text must match rows whose names contain one, in both the list
    // and lookup forms of sources, nationalities and items.
    void searchTextWithAQuote()
    {
        TestEnv env(true);
        // Doubled quotes inside these SQL literals store a single quote in each name.
        execSql("insert into bsource values (150, 'O''BRIEN TOURS')");
        execSql("insert into nation values ('CI', 'COTE D''IVOIRE')");
        execSql("insert into pitem (itemid, ittype, particular, rate) values (150, 'FOOD', 'CHEF''S SPECIAL', 500)");
        // Shows the form and types the search text, then expects exactly one matching row with the
        // given field on the current row.
        const auto searchFinds = [](QWidget *form, QLineEdit *box, MasterGrid *grid, const QString &text,
                                    const QString &field, const QString &expected) {
            form->show();
            QTest::keyClicks(box, text);
            QCOMPARE(grid->rows()->rowCount(), 1);
            QCOMPARE(grid->current(field).toString(), expected);
        };
        CodeNameList sources(Sources::list());
        searchFinds(&sources, sources.txtSearch, sources.grid, "o'b", "sourcenm", "O'BRIEN TOURS");
        CodeNameSeek sourceSeek(Sources::seek());
        searchFinds(&sourceSeek, sourceSeek.txtSearch, sourceSeek.grid, "o'b", "sourcenm", "O'BRIEN TOURS");
        CodeNameList nations(Nationalities::list());
        searchFinds(&nations, nations.txtSearch, nations.grid, "d'i", "natid", "CI");
        MasterSeek nationSeek(nationalitySeek());
        searchFinds(&nationSeek, nationSeek.txtSearch, nationSeek.grid, "d'i", "natid", "CI");
        ItemList items;
        // The item search matches the quoted name, and the row is identified by its id "150" as a
        // string.
        searchFinds(&items, items.txtSearch, items.grid, "f's", "itemid", "150");
        MasterSeek itemLookup(itemSeek());
        searchFinds(&itemLookup, itemLookup.txtSearch, itemLookup.grid, "f's", "itemid", "150");

        // An empty search box lists every row, by name.
        sources.txtSearch->clear();
        // Clearing the box alone is not relied on to refill the grid, so reload("") is called with
        // the empty search.
        sources.reload("");
        // Four rows are the 3 demo sources plus the one with a quote, and the current row is the
        // first one by name.
        QCOMPARE(sources.grid->rows()->rowCount(), 4);
        QCOMPARE(sources.grid->current("sourcenm").toString(), QString("EVEREST TOURS & TRAVELS"));
    }

    // Sources referenced by a stay (inhouse) or by a POS bill (posbook), a nationality used by a
    // guest, and items on either detail table cannot be deleted.
    void deleteIsRefusedForARowInUse()
    {
        TestEnv env(true);
        execSql("insert into inhouse (guestid, roomno, sourceid, checkout) values (101, 101, 101, 1)");
        execSql("insert into posbook (inv_no, fy, firm, sourceid) values ('AHSP0000001', 'A', 1, 102)");
        // Refused before any question is asked.
        const auto refusedAsInUse = [&] {
            QCOMPARE(env.prompts().texts(), QStringList{"Record Found"});
            QCOMPARE(env.prompts().shown.back().kind, QString("inform"));
            env.prompts().reset();
        };
        CodeNameList sources(Sources::list());
        // Key 101 is used by the inhouse row and key 102 by the posbook row, so each path of the
        // guard is hit once.
        for (int used : {101, 102}) {
            QVERIFY(sources.grid->locate("sourceid", used));
            sources.btnDelete->click();
            refusedAsInUse();
        }
        // The 3 demo sources are all still there after both refusals.
        QCOMPARE(countRows("select count(*) from bsource"), 3);
        QVERIFY(sources.grid->locate("sourceid", 103));
        // No answer is queued, so the question reads as No and nothing is deleted.
        sources.btnDelete->click(); // answered No
        QCOMPARE(countRows("select count(*) from bsource"), 3);
        env.prompts().answers.push_back(Prompts::Yes);
        sources.btnDelete->click();
        // The question for an unused row carries the caption "Record Delete", and Yes removes the
        // row and drops it from the grid, leaving 2.
        QCOMPARE(env.prompts().shown.back().caption, QString("Record Delete"));
        QCOMPARE(countRows("select count(*) from bsource where sourceid=103"), 0);
        QCOMPARE(sources.grid->rows()->rowCount(), 2);
        env.prompts().reset();

        CodeNameList nations(Nationalities::list());
        QVERIFY(nations.grid->locate("natid", "NP")); // guest 101 is Nepalese
        nations.btnDelete->click();
        refusedAsInUse();
        QCOMPARE(countRows("select count(*) from nation where natid='NP'"), 1);

        // Item 104 is placed on a pdetail line and 105 on an odetail line, so both tables are
        // covered by the item guard.
        execSql("insert into pdetail (inv_no, itemid, qty) values ('AHSP0000001', 104, 1)");
        execSql("insert into odetail (itemid) values (105)");
        ItemList items;
        for (int used : {104, 105}) {
            QVERIFY(items.grid->locate("itemid", used));
            items.btnDelete->click();
            refusedAsInUse();
        }
        // Both items used on detail lines are still stored after the refused deletes.
        QCOMPARE(countRows("select count(*) from pitem where itemid in (104, 105)"), 2);
    }

    // Another workstation charges a stay, a guest or a check line to the row while the
    // delete question is open: the guard sees it and nothing is deleted.
    void deleteGuardHoldsAgainstAnotherWorkstation_data()
    {
        // Each row names the master, the key column and value to delete, the insert that makes the
        // row used, and a count query expected to stay at 1.
        QTest::addColumn<QString>("master");
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("dependentRow");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("source on a stay") << "sources"
                                          << "sourceid"
                                          << "103"
                                          << "insert into inhouse (guestid, roomno, sourceid) values (101, 101, 103)"
                                          << "select count(*) from bsource where sourceid=103";
        QTest::newRow("nationality of a guest")
            << "nationalities"
            << "natid"
            << "JP"
            << "insert into register (guestid, guestname, natid) values (104, 'KENJI', 'JP')"
            << "select count(*) from nation where natid='JP'";
        QTest::newRow("item on a check line")
            << "items"
            << "itemid"
            << "112"
            << "insert into pdetail (inv_no, itemid, qty) values ('AHSP0000001', 112, 1)"
            << "select count(*) from pitem where itemid=112";
    }
    // The dependent row appears only after the user has said Yes. The expected prompts show the
    // guard runs again after the answer, then refuses with "Record Found".
    void deleteGuardHoldsAgainstAnotherWorkstation()
    {
        QFETCH(QString, master);
        QFETCH(QString, keyField);
        QFETCH(QString, key);
        QFETCH(QString, dependentRow);
        QFETCH(QString, remaining);
        TestEnv env(true);
        // A second named connection to the same database file plays the other workstation.
        Connection &other = Database::open("otherWorkstation", env.databaseFile());
        auto prompts = std::make_unique<RacingPrompts>();
        // The reference is taken before the move, because afterwards the unique_ptr is empty while
        // the test still needs to set the hook and answers.
        RacingPrompts &racing = *prompts;
        Prompts::install(std::move(prompts));
        // Runs on the other connection while the Are You Sure question is open, so the row becomes
        // used between the first check and the delete.
        racing.duringQuestion = [&] {
            Query q(other);
            q.add(dependentRow);
            q.exec();
        };
        racing.answers.push_back(Prompts::Yes);

        const std::unique_ptr<MasterList> list = openList(master);
        QVERIFY(list->grid->locate(keyField, key));
        list->btnDelete->click();
        // Two prompts in this order: the question, then the refusal. A delete that skipped the
        // second check would show only the first.
        QCOMPARE(racing.texts(), QStringList({"Are You Sure", "Record Found"}));
        QCOMPARE(racing.shown.back().kind, QString("inform"));
        QCOMPARE(countRows(remaining), 1);
        // The row is still in the grid as well as in the table.
        QVERIFY(list->grid->locate(keyField, key));
    }

    // Each row gives the master, the key to delete elsewhere, its table and the name box to edit.
    void editOfARowDeletedElsewhereStoresNothing_data()
    {
        QTest::addColumn<QString>("master");
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("nameBox");
        QTest::newRow("source") << "sources"
                                << "sourceid"
                                << "103"
                                << "bsource"
                                << "txtSourceName";
        QTest::newRow("nationality") << "nationalities"
                                     << "natid"
                                     << "JP"
                                     << "nation"
                                     << "txtNationality";
        QTest::newRow("item") << "items"
                              << "itemid"
                              << "112"
                              << "pitem"
                              << "txtParticular";
        QTest::newRow("item group") << "item groups"
                                    << "grpid"
                                    << "5"
                                    << "itemgroup"
                                    << "txtGroupName";
    }
    // The other workstation deletes the row while its edit dialog is open. Saving must report an
    // error naming the missing row, keep the dialog and typed text, and not insert a replacement.
    void editOfARowDeletedElsewhereStoresNothing()
    {
        QFETCH(QString, master);
        QFETCH(QString, keyField);
        QFETCH(QString, key);
        QFETCH(QString, table);
        QFETCH(QString, nameBox);
        TestEnv env(true);
        Connection &other = Database::open("otherWorkstation", env.databaseFile());
        const std::unique_ptr<MasterList> list = openList(master);
        list->show();
        QVERIFY(list->grid->locate(keyField, key));
        // Counted before the delete so that the final count can show exactly one row removed and
        // none added back.
        const int rows = countRows("select count(*) from " + table);
        bool stayedOpen = false;
        // stayedOpen is captured inside the callback because the dialog is closed by Cancel before
        // the click returns.
        whenModal([&](QWidget *dialog) {
            Query gone(other);
            gone.add(QString("delete from %1 where %2='%3'").arg(table, keyField, key));
            gone.exec();
            typeInto(dialog, qPrintable(nameBox), "RENAMED");
            saveWithYes(env, dialog);
            stayedOpen = dialog->isVisible() && child<QLineEdit>(dialog, qPrintable(nameBox))->text() == "RENAMED";
            // Cancel closes the dialog, so list->btnEdit->click() can return.
            child<QPushButton>(dialog, "btnCancel")->click();
        });
        list->btnEdit->click();
        QVERIFY(stayedOpen);
        QCOMPARE(env.prompts().shown.back().kind, QString("error"));
        QVERIFY(env.prompts().last().contains("no longer exists"));
        // One fewer than before: the delete from the other connection stands and the save added
        // nothing.
        QCOMPARE(countRows("select count(*) from " + table), rows - 1); // nothing stored in its place
    }

    // The list was loaded before another workstation changed the item: the dialog shows the
    // item as stored, and a save of another box keeps that change.
    void editReadsTheRowAsStoredNotTheList()
    {
        TestEnv env(true);
        // other.at runs the given statements as the other workstation against the same database
        // file.
        OtherWorkstation other(env.databaseFile());
        ItemList list;
        list.show();
        other.at([] {
            // Item 104's rate changes to 420 and item 112 is removed after the list has already
            // loaded its rows.
            execSql("update pitem set rate=420 where itemid=104");
            execSql("delete from pitem where itemid=112");
        });
        // A row deleted since the list was loaded opens no dialog.
        QVERIFY(list.grid->locate("itemid", 112));
        list.btnEdit->click();
        // The refusal names the item id and the other workstation, and it is the only prompt.
        QCOMPARE(env.prompts().texts(),
                 QStringList{"Item 112 no longer exists: it was deleted at another workstation."});

        QVERIFY(list.grid->locate("itemid", 104));
        // The list still shows the rate it loaded, 380, since nothing reloaded it after the
        // change.
        QCOMPARE(list.grid->current("rate").toDouble(), 380.0);
        whenModal([&](QWidget *dialog) {
            auto *setup = static_cast<ItemSetup *>(dialog);
            // The dialog reads the row from the table, so it shows 420, not the grid's 380.
            QCOMPARE(setup->txtRate->text(), QString("420"));
            QCOMPARE(setup->txtGroupName->text(), QString("MAIN COURSE"));
            typeInto(setup, "txtParticular", "MOMO PLATE");
            saveWithYes(env, setup);
        });
        list.btnEdit->click();
        // Only the name was typed, so the saved row keeps the other workstation's rate: "MOMO
        // PLATE 420.0".
        QCOMPARE(sqlValue("select particular||' '||rate from pitem where itemid=104").toString(),
                 QString("MOMO PLATE 420.0"));
    }

    // Another workstation changes the row while the dialog is open: the save is refused with
    // nothing written and the dialog shows the row as stored; saved again, it writes over
    // the row it now shows.
    void editOfARowChangedElsewhereIsRefused_data()
    {
        // nameBox is typed into, and shownBox is read after the refusal and expected to hold
        // shown. stored is queried after the refusal (afterRefusal) and after the second save
        // (afterSave).
        QTest::addColumn<QString>("master");
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<QString>("shownBox");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("afterRefusal");
        QTest::addColumn<QString>("afterSave");
        // For an item, the changed field (rate) differs from the typed one, so the refusal keeps
        // the rate change and the second save writes the name over it.
        QTest::newRow("item rate") << "items"
                                   << "itemid"
                                   << "104"
                                   << "update pitem set rate=420 where itemid=104"
                                   << "txtParticular"
                                   << "txtRate"
                                   << "420"
                                   << "select particular||' '||rate from pitem where itemid=104"
                                   << "CHICKEN MOMO 420.0"
                                   << "MOMO PLATE 420.0";
        // For the code-and-name masters the changed field is the typed one. After the refusal the
        // box holds the other workstation's value, and the second save replaces it.
        QTest::newRow("source") << "sources"
                                << "sourceid"
                                << "102"
                                << "update bsource set sourcenm='VALLEY TOURS' where sourceid=102"
                                << "txtSourceName"
                                << "txtSourceName"
                                << "VALLEY TOURS"
                                << "select sourcenm from bsource where sourceid=102"
                                << "VALLEY TOURS"
                                << "MOMO PLATE";
        QTest::newRow("nationality") << "nationalities"
                                     << "natid"
                                     << "JP"
                                     << "update nation set nationality='NIPPON' where natid='JP'"
                                     << "txtNationality"
                                     << "txtNationality"
                                     << "NIPPON"
                                     << "select nationality from nation where natid='JP'"
                                     << "NIPPON"
                                     << "MOMO PLATE";
        QTest::newRow("room group") << "room groups"
                                    << "rmgrp"
                                    << "103"
                                    << "update rmgroup set description='PENTHOUSE' where rmgrp=103"
                                    << "txtDescription"
                                    << "txtDescription"
                                    << "PENTHOUSE"
                                    << "select description from rmgroup where rmgrp=103"
                                    << "PENTHOUSE"
                                    << "MOMO PLATE";
        QTest::newRow("item group") << "item groups"
                                    << "grpid"
                                    << "5"
                                    << "update itemgroup set groupname='EXTRAS' where grpid=5"
                                    << "txtGroupName"
                                    << "txtGroupName"
                                    << "EXTRAS"
                                    << "select groupname from itemgroup where grpid=5"
                                    << "EXTRAS"
                                    << "MOMO PLATE";
    }
    // Inside one dialog: the row changes elsewhere, the first save is refused, the results are
    // captured, and a second save succeeds and closes the dialog.
    void editOfARowChangedElsewhereIsRefused()
    {
        QFETCH(QString, master);
        QFETCH(QString, keyField);
        QFETCH(QString, key);
        QFETCH(QString, change);
        QFETCH(QString, nameBox);
        QFETCH(QString, shownBox);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(QString, afterRefusal);
        QFETCH(QString, afterSave);
        TestEnv env(true);
        OtherWorkstation other(env.databaseFile());
        const std::unique_ptr<MasterList> list = openList(master);
        list->show();
        QVERIFY(list->grid->locate(keyField, key));
        QString refusal, storedAfterRefusal, shownAfterRefusal;
        bool stayedOpen = false;
        whenModal([&](QWidget *dialog) {
            // The change is made after the dialog has read the row, which is what the save must
            // detect.
            other.at([&] { execSql(change); });
            typeInto(dialog, qPrintable(nameBox), "MOMO PLATE");
            saveWithYes(env, dialog);
            stayedOpen = dialog->isVisible();
            refusal = env.prompts().last();
            storedAfterRefusal = sqlValue(stored).toString();
            shownAfterRefusal = child<QLineEdit>(dialog, qPrintable(shownBox))->text();
            // Typed again because the refusal reloaded the form from the table, which can
            // overwrite the first typing.
            typeInto(dialog, qPrintable(nameBox), "MOMO PLATE");
            // This save is expected to succeed and close the dialog, which lets btnEdit->click()
            // return.
            saveWithYes(env, dialog);
        });
        list->btnEdit->click();
        QVERIFY(stayedOpen);
        // Only the ending is fixed because the opening names the master and key. QVERIFY2 prints
        // the whole message on failure.
        QVERIFY2(refusal.endsWith(" was changed at another workstation after this form read it. Nothing was saved: "
                                  "the form now shows it as stored."),
                 qPrintable(refusal));
        // Right after the refusal, the table holds the other workstation's value, untouched by the
        // refused save.
        QCOMPARE(storedAfterRefusal, afterRefusal);
        QCOMPARE(shownAfterRefusal, shown);
        QCOMPARE(sqlValue(stored).toString(), afterSave);
    }

    // A nationality's code is read-only in edit, and the update is keyed by the code the row was
    // loaded with, not by the box.
    void nationalityCodeCannotChangeInEdit()
    {
        TestEnv env(true);
        CodeNameList list(Nationalities::list());
        list.show();
        QVERIFY(list.grid->locate("natid", "IN"));
        whenModal([&](QWidget *dialog) {
            auto *code = child<QLineEdit>(dialog, "txtNatId");
            QVERIFY(code->isReadOnly());
            // setText ignores read-only, so this puts a different code in the box to prove the box
            // text is not used as the key.
            code->setText("NP"); // not possible by keyboard; the update stays keyed by the stored code
            typeInto(dialog, "txtNationality", "INDIAN CITIZEN");
            saveWithYes(env, dialog);
        });
        list.btnEdit->click();
        QCOMPARE(countRows("select count(*) from nation where natid='IN' and nationality='INDIAN CITIZEN'"), 1);
        // The row under the code forced into the box is untouched, and the edited row keeps IN.
        QCOMPARE(countRows("select count(*) from nation where natid='NP' and nationality='NEPALESE'"), 1);
        QCOMPARE(list.grid->current("natid").toString(), QString("IN"));
    }

    // boxesAndTexts holds pairs of box name and text. Text of spaces only counts as empty, like
    // the empty string.
    void emptyCodesAndNamesAreRefusedBeforeTheQuestion_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("boxesAndTexts");
        QTest::addColumn<QString>("refusedBox");
        QTest::addColumn<QString>("message");
        QTest::newRow("source name") << "source" << QStringList{"txtSourceName", "   "} << "txtSourceName"
                                     << "Enter the source name.";
        QTest::newRow("nationality code")
            << "nationality" << QStringList{"txtNatId", " ", "txtNationality", "FRENCH"} << "txtNatId"
            << "Enter the nationality code.";
        QTest::newRow("nationality name")
            << "nationality" << QStringList{"txtNatId", "FR", "txtNationality", "  "} << "txtNationality"
            << "Enter the nationality.";
        QTest::newRow("item name") << "item" << QStringList{"txtParticular", "  "} << "txtParticular"
                                   << "Enter the item name.";
        QTest::newRow("item-group name") << "item group" << QStringList{"txtGroupName", ""} << "txtGroupName"
                                         << "Enter the group name.";
    }
    // An empty code or name must be refused with an inform message before the save question, with
    // focus on the offending box and nothing stored anywhere.
    void emptyCodesAndNamesAreRefusedBeforeTheQuestion()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, boxesAndTexts);
        QFETCH(QString, refusedBox);
        QFETCH(QString, message);
        TestEnv env(true);
        // Sums the four master tables so a stray insert into any of them changes the total.
        const auto stored = [] {
            return countRows("select (select count(*) from bsource)+(select count(*) from nation)+"
                             "(select count(*) from pitem)+(select count(*) from itemgroup)");
        };
        const int before = stored();
        std::unique_ptr<MasterSetup> setup;
        // Any dialog name other than the first three opens the item-group setup.
        if (dialog == "source")
            setup = std::make_unique<CodeNameSetup>(Sources::setup());
        else if (dialog == "nationality")
            setup = std::make_unique<NationalitySetup>();
        else if (dialog == "item")
            setup = std::make_unique<ItemSetup>();
        else
            setup = std::make_unique<CodeNameSetup>(ItemGroups::setup());
        showActive(setup.get());
        // Steps by two over the pairs: box name at i, text at i + 1.
        for (int i = 0; i < boxesAndTexts.size(); i += 2)
            typeInto(setup.get(), qPrintable(boxesAndTexts[i]), boxesAndTexts[i + 1]);
        saveWithYes(env, setup.get());
        // The queued Yes goes unused, since the message is the only prompt.
        QCOMPARE(env.prompts().texts(), QStringList{message}); // no question was asked
        QCOMPARE(env.prompts().shown.back().kind, QString("inform"));
        // Focus is moved to the refused box so the user can fill it in.
        QCOMPARE(setup->focusWidget()->objectName(), refusedBox);
        QVERIFY(setup->isVisible());
        QCOMPARE(stored(), before);
    }

    // Codes and names are upper-cased while typed and trimmed at the ends when saved. Inner spaces
    // stay, so " new  agent " is stored with its double space.
    void codesAndNamesAreTrimmedAndUpperCase()
    {
        TestEnv env;
        NationalitySetup dialog;
        showActive(&dialog);
        QTest::keyClicks(dialog.txtNatId, " fr ");
        // The box keeps the spaces and shows capitals. Trimming happens only at save.
        QCOMPARE(dialog.txtNatId->text(), QString(" FR "));
        QTest::keyClicks(dialog.txtNationality, "  french ");
        saveWithYes(env, &dialog);
        QCOMPARE(countRows("select count(*) from nation where natid='FR' and nationality='FRENCH'"), 1);
        // Without demo rows the nation table starts empty, so one row shows nothing else was
        // written.
        QCOMPARE(countRows("select count(*) from nation"), 1);

        CodeNameSetup source(Sources::setup());
        showActive(&source);
        QTest::keyClicks(source.txtName, " new  agent ");
        saveWithYes(env, &source);
        QCOMPARE(countRows("select count(*) from bsource where sourcenm='NEW  AGENT'"), 1);
    }

    // Drawn or stored keys are disabled, read-only and take no focus, so clicking one leaves focus
    // where it was. Only a new nationality's code is typed.
    void keyBoxesLookReadOnlyAndTakeNoFocus()
    {
        TestEnv env(true);
        CodeNameSetup source(Sources::setup());
        ItemSetup item;
        CodeNameSetup group(ItemGroups::setup());
        NationalitySetup nationEdit;
        // Edit mode with openRow("IN") loads a stored nationality, whose code box must be locked
        // like the drawn keys.
        nationEdit.mode = SaveMode::Edit;
        QVERIFY(nationEdit.openRow("IN"));
        const std::vector<std::pair<QDialog *, QLineEdit *>> keys = {{&source, source.txtCode},
                                                                     {&item, item.txtItemId},
                                                                     {&group, group.txtCode},
                                                                     {&nationEdit, nationEdit.txtNatId}};
        for (const auto &[dialog, key] : keys) {
            showActive(dialog);
            QWidget *typing = dialog->focusWidget();
            // The dialog must start with focus on some box other than the key.
            QVERIFY(typing && typing != key);
            QVERIFY2(!key->isEnabled() && key->isReadOnly(), qPrintable(key->objectName()));
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);
            // Clicking a NoFocus box must not take focus away from the box the user is typing in.
            QTest::mouseClick(key, Qt::LeftButton);
            QCOMPARE(dialog->focusWidget(), typing);
            // Hidden so the next dialog can become the active window.
            dialog->hide();
        }
        // A new nationality's code is typed.
        NationalitySetup nationAdd;
        showActive(&nationAdd);
        QVERIFY(nationAdd.txtNatId->isEnabled() && !nationAdd.txtNatId->isReadOnly());
        QVERIFY(nationAdd.txtNatId->hasFocus());
    }

    // A code already stored is refused with "Already Exist". The dialog stays and the stored
    // nationality is unchanged. The 7 rows are the demo nationalities.
    void addingAnExistingNationalityCode()
    {
        TestEnv env(true);
        NationalitySetup dialog;
        dialog.show();
        QTest::keyClicks(dialog.txtNatId, "in");
        QTest::keyClicks(dialog.txtNationality, "indian again");
        dialog.btnSave->click();
        QCOMPARE(env.prompts().last(), QString("Already Exist"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(countRows("select count(*) from nation"), 7);
        QCOMPARE(countRows("select count(*) from nation where nationality='INDIAN'"), 1);
    }

    // A typed key that another workstation stores while the save question is open: the
    // insert is refused in words inside its transaction and the other row stays as stored.
    void typedKeyAddedElsewhereIsRefused_data()
    {
        // elsewhere is the insert run at the other workstation, message the expected refusal, and
        // stored a query whose result must still equal storedNow.
        QTest::addColumn<QString>("master");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("storedNow");
        QTest::newRow("room")
            << "room"
            << "insert into roomrack (roomno, rmtype, rmgrp, rmstatus) values (106, 'TWIN', 102, 'VC')"
            << "Room 106 already exists: it was added at another workstation. Nothing was saved."
            << "select rmtype||' '||rmgrp from roomrack where roomno=106"
            << "TWIN 102";
        // The other workstation stores the code in lower case. The typed BT must still collide
        // with it, and its lower-case row stays as stored.
        QTest::newRow("nationality in other case")
            << "nationality"
            << "insert into nation (natid, nationality) values ('bt', 'BHUTANESE')"
            << "Nationality BT already exists: it was added at another workstation. Nothing was saved."
            << "select group_concat(natid||' '||nationality) from nation where natid='BT'"
            << "bt BHUTANESE";
    }
    // The key typed in the dialog is free when Save is pressed but is stored elsewhere while the
    // question is open. The insert must be refused with an error and the dialog kept.
    void typedKeyAddedElsewhereIsRefused()
    {
        QFETCH(QString, master);
        QFETCH(QString, elsewhere);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        QFETCH(QString, storedNow);
        TestEnv env(true);
        OtherWorkstation other(env.databaseFile());
        auto prompts = std::make_unique<RacingPrompts>();
        RacingPrompts &racing = *prompts;
        Prompts::install(std::move(prompts));
        // Runs the other workstation's insert while the Are You Sure question is open, after any
        // earlier check for the key.
        racing.duringQuestion = [&] { other.at([&] { execSql(elsewhere); }); };
        racing.answers.push_back(Prompts::Yes);

        std::unique_ptr<MasterSetup> setup;
        if (master == "room") {
            auto room = std::make_unique<RoomSetup>();
            room->show();
            // setText fills the boxes directly. Only the room number and room group are set here.
            room->txtRoomNo->setText("106");
            room->txtRmGroup->setText("101");
            setup = std::move(room);
        } else {
            auto nation = std::make_unique<NationalitySetup>();
            nation->show();
            nation->txtNatId->setText("BT");
            nation->txtNationality->setText("DRUK");
            setup = std::move(nation);
        }
        setup->btnSave->click();
        // The question comes first and then the refusal, so the duplicate is caught after the
        // answer.
        QCOMPARE(racing.texts(), QStringList({"Are You Sure", message}));
        QCOMPARE(racing.shown.back().kind, QString("error"));
        QVERIFY(setup->isVisible());
        // The other workstation's row is read back unchanged: the refused insert neither overwrote
        // nor merged with it.
        QCOMPARE(sqlValue(stored).toString(), storedNow);
    }

    // F6 in a lookup opens the add dialog of that master. Cancel writes nothing, while a save adds
    // the row and the lookup then lists it.
    void addingFromALookupWithF6()
    {
        TestEnv env(true);
        MasterSeek seek(nationalitySeek());
        seek.show();
        whenModal([&](QWidget *dialog) {
            QCOMPARE(dialog->windowTitle(), QString("National Add/Edit"));
            typeInto(dialog, "txtNatId", "XX");
            typeInto(dialog, "txtNationality", "NOWHERE");
            child<QPushButton>(dialog, "btnCancel")->click();
        });
        // The dialog is handled by the callback registered above, so this key press returns once
        // it is cancelled.
        QTest::keyClick(seek.txtSearch, Qt::Key_F6);
        QCOMPARE(countRows("select count(*) from nation"), 7);
        QCOMPARE(seek.grid->rows()->rowCount(), 0); // reloaded with the name typed

        whenModal([&](QWidget *dialog) {
            typeInto(dialog, "txtNatId", "FR");
            typeInto(dialog, "txtNationality", "FRENCH");
            saveWithYes(env, dialog);
        });
        QTest::keyClick(seek.txtSearch, Qt::Key_F6);
        QCOMPARE(seek.grid->rows()->rowCount(), 1);
        // Enter takes the current row, and taken reads its fields.
        QTest::keyClick(seek.txtSearch, Qt::Key_Return);
        QCOMPARE(seek.taken("natid").toString(), QString("FR"));
        QCOMPARE(seek.taken("nationality").toString(), QString("FRENCH"));

        CodeNameSeek sources(Sources::seek());
        sources.show();
        // The source lookup's F6 opens a dialog too, and cancelling it leaves the 3 demo sources.
        whenModal([&](QWidget *dialog) { child<QPushButton>(dialog, "btnCancel")->click(); });
        QTest::keyClick(sources.txtSearch, Qt::Key_F6);
        QCOMPARE(countRows("select count(*) from bsource"), 3);
    }

    // Closing a lookup hands back the current row. In the nationality lookup Esc closes it; in the
    // source lookup Esc switches between box and grid and closing takes the row.
    void closingALookupReturnsTheCurrentRow()
    {
        TestEnv env(true);
        MasterSeek nations(nationalitySeek());
        showActive(&nations);
        // Down in the search box moves focus into the grid.
        QTest::keyClick(nations.txtSearch, Qt::Key_Down);
        QVERIFY(nations.grid->hasFocus());
        QTest::keyClick(nations.grid, Qt::Key_Down); // AMERICAN, BRITISH, ...
        // The search box follows the grid's current row and shows its name.
        QCOMPARE(nations.txtSearch->text(), QString("BRITISH"));
        QTest::keyClick(nations.grid, Qt::Key_Escape);
        QVERIFY(!nations.isVisible());
        QCOMPARE(nations.taken("natid").toString(), QString("GB"));
        QCOMPARE(nations.taken("nationality").toString(), QString("BRITISH"));

        // In the source lookup Esc moves between box and grid; Enter closes.
        CodeNameSeek sources(Sources::seek());
        showActive(&sources);
        QTest::keyClick(sources.txtSearch, Qt::Key_Escape);
        QVERIFY(sources.grid->hasFocus());
        QTest::keyClick(sources.grid, Qt::Key_Escape);
        QVERIFY(sources.txtSearch->hasFocus());
        QVERIFY(sources.isVisible());
        QTest::keyClicks(sources.txtSearch, "valley");
        // reject() closes the lookup directly, and the row matching the typed search is still
        // taken into code and name.
        sources.reject();
        QCOMPARE(sources.code, 102);
        QCOMPARE(sources.name, QString("VALLEY TRAVELS"));

        CodeNameSeek empty(Sources::seek());
        empty.show();
        QTest::keyClicks(empty.txtSearch, "no such source");
        QTest::keyClick(empty.txtSearch, Qt::Key_Return);
        // With no matching row, closing gives code 0 and an empty name.
        QCOMPARE(empty.code, 0);
        QCOMPARE(empty.name, QString());
    }

    // The lookup's WithTax column uses the session percents, not the item's own vat and scharge.
    // SOUP stores 0 for both yet shows 100 × 1.10 = 110, then 110 × 1.13 = 124.3.
    void itemLookupPricesWithTheConfiguredPercents()
    {
        TestEnv env;
        Session::current().serviceChargePercent = 10;
        Session::current().vatPercent = 13;
        execSql("insert into pitem (itemid, ittype, particular, rate, vat, scharge, ref_code) "
                "values (101, 'FOOD', 'SOUP', 100, 0, 0, 'SP1'), (102, 'FOOD', 'SALAD', 80, 13, 10, 'SOUPX')");
        MasterSeek seek(itemSeek());
        seek.show();
        // The search matches SOUP by name and SALAD by its ref_code, so both rows are listed.
        QTest::keyClicks(seek.txtSearch, "soup"); // the name of one, the code of the other
        QCOMPARE(seek.grid->rows()->rowCount(), 2);
        QVERIFY(seek.grid->locate("itemid", 101));
        // Compared within a tolerance because 124.3 is not exact in binary floating point.
        QVERIFY(qAbs(seek.grid->current("WithTax").toDouble() - 124.3) < 1e-9);
        QTest::keyClick(seek.grid, Qt::Key_Return);
        QCOMPARE(seek.taken("itemid").toInt(), 101);
        QCOMPARE(seek.taken("particular").toString(), QString("SOUP"));
        QCOMPARE(seek.taken("rate").toDouble(), 100.0);
    }

    // A new item draws id 113, one past the demo items, and the boxes show two-decimal defaults.
    // Tabbing into the group id opens the group lookup, whose row fills id and name and moves
    // focus on.
    void itemDialogDefaultsAndGroupLookup()
    {
        TestEnv env(true);
        ItemSetup dialog;
        showActive(&dialog);
        QCOMPARE(dialog.txtItemId->text(), QString("113"));
        QCOMPARE(dialog.cboCategory->currentText(), QString("FOOD"));
        QCOMPARE(dialog.txtVat->text(), QString("13.00"));
        QCOMPARE(dialog.txtServiceCharge->text(), QString("10.00"));
        QCOMPARE(dialog.txtRate->text(), QString("0.00"));

        QTest::keyClicks(dialog.txtParticular, "masala tea");
        dialog.txtRate->setFocus();
        dialog.txtRate->clear();
        QTest::keyClicks(dialog.txtRate, "125.5");
        // Handles the group lookup that opens when the group id box gains focus.
        whenModal([](QWidget *seek) {
            typeInto(seek, "txtSearch", "soft");
            QTest::keyClick(seek, Qt::Key_Escape); // closing with Esc takes the current row
        });
        // A tab focus reason is given, as a real Tab press would give, since that is the focus
        // change the test relies on to open the lookup.
        dialog.txtGroupId->setFocus(Qt::TabFocusReason);
        // Polled because the id is filled only after the lookup opened by the focus change has
        // closed.
        QTRY_COMPARE(dialog.txtGroupId->text(), QString("3"));
        QCOMPARE(dialog.txtGroupName->text(), QString("SOFT DRINKS"));
        QTRY_COMPARE(dialog.focusWidget(), dialog.txtRefCode);
        // The rate typed before the lookup has been formatted to two places and not put back to
        // its default.
        QCOMPARE(dialog.txtRate->text(), QString("125.50")); // not reset by returning from the lookup

        saveWithYes(env, &dialog);
        // The stored row is read back to check name, rate, group and the default VAT.
        Query q;
        q.add("select * from pitem where itemid=113");
        q.open();
        QCOMPARE(q.str("particular"), QString("MASALA TEA"));
        QCOMPARE(q.number("rate"), 125.5);
        QCOMPARE(q.integer("grpid"), 3);
        QCOMPARE(q.number("vat"), 13.0);
    }

    // What is typed or pasted stays as it is unless it is a number the box takes.
    void itemNumbersOutOfRangeAreRefused_data()
    {
        // Each row gives the box, the pasted text, what the box shows after focus leaves it, and
        // the expected refusal. An empty message means the save succeeds.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown"); // after the box is left
        QTest::addColumn<QString>("message");
        const QString rate = "Enter a rate from 0.00 to 9,999,999.99.";
        const QString vat = "Enter a VAT percent from 0 to 100.";
        const QString service = "Enter a service charge percent from 0 to 100.";
        QTest::newRow("negative rate") << "txtRate"
                                       << "-50"
                                       << "-50" << rate;
        QTest::newRow("huge rate") << "txtRate"
                                   << "1e20"
                                   << "1e20" << rate;
        // One past the 9,999,999.99 limit, so it is refused.
        QTest::newRow("rate past the limit") << "txtRate"
                                             << "10000000"
                                             << "10000000" << rate;
        QTest::newRow("rate that is no number") << "txtRate"
                                                << "abc"
                                                << "abc" << rate;
        // An empty rate is shown as 0.00 and saved as 0, with no message.
        QTest::newRow("rate left empty") << "txtRate"
                                         << ""
                                         << "0.00" << QString();
        QTest::newRow("VAT above 100") << "txtVat"
                                       << "250"
                                       << "250" << vat;
        QTest::newRow("VAT below 0") << "txtVat"
                                     << "-1"
                                     << "-1" << vat;
        QTest::newRow("VAT that is no number") << "txtVat"
                                               << "13 %"
                                               << "13 %" << vat;
        QTest::newRow("service charge above 100") << "txtServiceCharge"
                                                  << "100.01"
                                                  << "100.01" << service;
        QTest::newRow("service charge that is no number") << "txtServiceCharge"
                                                          << "inf"
                                                          << "inf" << service;
    }
    // Pasting goes around typing, so a bad number can reach Save. It must be refused with an
    // inform message before the question, with focus back on the box and no row added.
    void itemNumbersOutOfRangeAreRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        TestEnv env(true);
        ItemSetup dialog;
        showActive(&dialog);
        QTest::keyClicks(dialog.txtParticular, "pasted price");
        auto *number = child<QLineEdit>(&dialog, qPrintable(box));
        number->setFocus();
        QApplication::clipboard()->setText(pasted);
        // Selecting all first makes the paste replace the box's default text.
        number->selectAll();
        number->paste();
        dialog.txtAccount->setFocus(); // leaving the box normalises a number only
        QCOMPARE(number->text(), shown);
        saveWithYes(env, &dialog);
        // The empty-rate row ends here: the item is saved with rate 0.
        if (message.isEmpty()) { // an empty box reads as 0
            QCOMPARE(countRows("select count(*) from pitem where particular='PASTED PRICE' and rate=0"), 1);
            return;
        }
        QCOMPARE(env.prompts().texts(), QStringList{message}); // refused before the question
        QCOMPARE(env.prompts().shown.back().kind, QString("inform"));
        // Focus returns to the box holding the bad number.
        QCOMPARE(dialog.focusWidget(), number);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.txtParticular->text(), QString("PASTED PRICE"));
        // Still 12 rows, the demo items, so nothing was inserted.
        QCOMPARE(countRows("select count(*) from pitem"), 12);
    }

    // A rate stored beyond the limit is shown in full digits, not as 1e20. Saving it again is
    // refused, while the exact limits (rate 9999999.99, VAT 100, service charge 0) are accepted.
    void itemNumbersAtTheirLimitsAreSavedAndNeverShownAsExponents()
    {
        TestEnv env(true);
        // Written straight to the table, past the limit the dialog allows.
        execSql("update pitem set rate=1e20, vat=12.5 where itemid=112");
        ItemList items;
        QVERIFY(items.grid->locate("itemid", 112));
        QString rateShown, vatShown, refusal;
        whenModal([&](QWidget *dialog) {
            auto *rate = child<QLineEdit>(dialog, "txtRate");
            rateShown = rate->text();
            vatShown = child<QLineEdit>(dialog, "txtVat")->text();
            // The first save is refused with the rate message. The second save, with the limit
            // values, stores the row.
            saveWithYes(env, dialog); // a rate stored before the limit is refused, not saved again
            refusal = env.prompts().last();
            rate->setText("9999999.99");
            child<QLineEdit>(dialog, "txtVat")->setText("100");
            child<QLineEdit>(dialog, "txtServiceCharge")->setText("0");
            saveWithYes(env, dialog);
            // Cancel only if the dialog is still open, so the modal click returns whether or not
            // the second save closed it.
            if (dialog->isVisible())
                child<QPushButton>(dialog, "btnCancel")->click();
        });
        items.btnEdit->click();
        QCOMPARE(rateShown, QString("100000000000000000000"));
        QCOMPARE(vatShown, QString("12.5"));
        QCOMPARE(refusal, QString("Enter a rate from 0.00 to 9,999,999.99."));
        QCOMPARE(countRows("select count(*) from pitem where itemid=112 and rate=9999999.99 and vat=100 and scharge=0"),
                 1);
    }

    // Item groups start at 1 in an empty table and each new one draws the next id. Edit keeps the
    // id. The list hides its delete and print buttons, and the question wording differs from the
    // sources'.
    void itemGroupsThroughTheStoredProcedures()
    {
        TestEnv env;
        ItemGroupList list;
        list.show();
        QVERIFY(!list.btnDelete->isVisible());
        QVERIFY(!list.btnList->isVisible());
        whenModal([&](QWidget *dialog) {
            QCOMPARE(child<QLineEdit>(dialog, "txtGroupId")->text(), QString("1"));
            typeInto(dialog, "txtGroupName", "desserts");
            saveWithYes(env, dialog);
        });
        list.btnAdd->click();
        // For item groups the question text is "All Information Correct" and the caption "Item
        // Group Setup".
        QCOMPARE(env.prompts().shown.back().text, QString("All Information Correct"));
        QCOMPARE(env.prompts().shown.back().caption, QString("Item Group Setup"));
        QCOMPARE(countRows("select count(*) from itemgroup where grpid=1 and groupname='DESSERTS'"), 1);
        QCOMPARE(list.grid->current("grpid").toInt(), 1);

        whenModal([&](QWidget *dialog) {
            typeInto(dialog, "txtGroupName", "SWEETS");
            saveWithYes(env, dialog);
        });
        list.btnEdit->click();
        QCOMPARE(countRows("select count(*) from itemgroup where grpid=1 and groupname='SWEETS'"), 1);
        // The edit changed the name of group 1 without adding a second row.
        QCOMPARE(countRows("select count(*) from itemgroup"), 1);

        CodeNameSetup second(ItemGroups::setup());
        second.show();
        // A second setup draws 2 now that 1 is taken.
        QCOMPARE(second.txtCode->text(), QString("2"));
    }

    void listReportsPrintEveryRowUnderTheCommonHeader_data()
    {
        // nations picks the list, demo whether demo rows are loaded, and expected the texts each
        // page must contain.
        QTest::addColumn<bool>("nations");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QStringList>("expected");
        const QStringList sourceHead = {"Source List", "Code", "Source Name", "Page 1 of 1", "Date: 2026/12/12"};
        const QStringList nationHead = {"Nationality List", "Code", "Nationality", "Page 1 of 1", "Date: 2026/12/12"};
        QTest::newRow("sources") << false << true << sourceHead + QStringList{"103", "EVEREST TOURS & TRAVELS"};
        QTest::newRow("no sources") << false << false << sourceHead;
        QTest::newRow("nationalities") << true << true << nationHead + QStringList{"GB", "BRITISH"};
        QTest::newRow("no nationalities") << true << false << nationHead;
    }
    // Printing a list sends one preview page carrying the firm name, a converted date, the column
    // headers, "Page 1 of 1" and each row. An empty table still prints the header.
    void listReportsPrintEveryRowUnderTheCommonHeader()
    {
        QFETCH(bool, nations);
        QFETCH(bool, demo);
        QFETCH(QStringList, expected);
        TestEnv env(demo);
        // Without demo rows the nation table is emptied here so the empty-report case holds for
        // nationalities.
        if (!demo)
            execSql("delete from nation");
        QStringList pages;
        QString mode;
        // The sink captures the report's pages and output mode instead of producing real output.
        // It is cleared right after the print so later tests are not affected.
        ReportOutput::setSink([&](Report &report, const QString &how) {
            pages = reportPages(report);
            mode = how;
        });
        const std::unique_ptr<MasterList> list = openList(nations ? "nationalities" : "sources");
        QTest::keyClicks(list->txtSearch, "zzz"); // the printed list ignores the search box
        list->btnList->click();
        ReportOutput::setSink({});
        QCOMPARE(mode, QString("Preview"));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains(Session::current().firmName));
        // The page must hold the firm name and the date converted by AdToBsDate.
        QVERIFY(pages[0].contains(AdToBsDate(QDate(2026, 12, 12))));
        for (const QString &text : expected)
            QVERIFY2(pages[0].contains(text), qPrintable(text + "\n" + pages[0]));
    }

    // The item export writes an HTML page of all items grouped by group name, ignoring the search
    // box. The chooser supplies a fixed path in a temporary directory so no file dialog opens.
    void itemListExport()
    {
        TestEnv env(true);
        QTemporaryDir dir;
        const QString file = dir.filePath("items.html");
        ExportDialog::setChooser([=] { return ExportDialog::Choice{file, ExportDialog::Html}; });
        // Opening the exported file runs the true command, so no viewer is started.
        Shell::setOpenProgram("true");
        ItemList items;
        QTest::keyClicks(items.txtSearch, "momo"); // the export ignores the search box
        items.findChild<QAction *>("actExport")->trigger();
        // Cleared after the export so later tests get the normal chooser.
        ExportDialog::setChooser({});
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString page = QString::fromLatin1(f.readAll());
        QVERIFY(page.contains("<p align=\"center\">Item List</font></b></p>"));
        QVERIFY(page.contains("Groupname"));
        // Grouped by name: items without a group first, then BREAKFAST before HARD DRINKS.
        const int cigarette = page.indexOf("CIGARETTE PACKET");
        const int breakfast = page.indexOf("AMERICAN BREAKFAST");
        const int beer = page.indexOf("EVEREST BEER");
        QVERIFY(cigarette > 0 && cigarette < breakfast && breakfast < beer);
        // The page holds exactly 12 "<TR>" tags.
        QCOMPARE(page.count("<TR>"), 12);
    }

    // The grid's columns must fill the viewport after showing, after a filtering reload, after an
    // empty reload and after a sort. Each check is polled because the resize can follow later
    // events.
    void gridFillsItsWidthAfterEveryReload()
    {
        TestEnv env(true);
        CodeNameList list(Sources::list());
        list.resize(900, 500);
        showActive(&list);
        QHeaderView *header = list.grid->horizontalHeader();
        const auto fillsWidth = [&] { return header->length() == list.grid->viewport()->width(); };
        QTRY_VERIFY(fillsWidth());
        QTest::keyClicks(list.txtSearch, "ev");
        QTRY_VERIFY(fillsWidth());
        list.txtSearch->clear();
        list.reload("");
        QTRY_VERIFY(fillsWidth());
        // A click 5 pixels inside the first header section sorts by the id column.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
        QTRY_COMPARE(list.grid->current("sourceid").toInt(), 101); // sorted by the id
        QTRY_VERIFY(fillsWidth());
    }

    // A failing query is shown as an error naming its table and never closes the form. Renaming
    // tables makes the delete guard, the key draw and the lookup load fail in turn.
    void databaseErrorsAreShownAndTheFormStaysOpen()
    {
        TestEnv env(true);
        CodeNameList sources(Sources::list());
        showActive(&sources);
        execSql("alter table inhouse rename to inhouse_gone");
        env.prompts().answers.push_back(Prompts::Yes);
        // A Yes is queued so a question, if asked, would allow the delete. The failed guard must
        // still prevent it, leaving the 3 rows.
        sources.btnDelete->click(); // the guard cannot read its table
        QCOMPARE(env.prompts().shown.back().kind, QString("error"));
        QVERIFY(env.prompts().last().contains("inhouse"));
        QVERIFY(sources.isVisible());
        QCOMPARE(countRows("select count(*) from bsource"), 3);

        execSql("alter table bsource rename to bsource_gone");
        // Cancels any dialog that does open, so the click cannot hang.
        whenModal([](QWidget *dialog) { child<QPushButton>(dialog, "btnCancel")->click(); });
        sources.btnAdd->click(); // no key can be drawn
        QVERIFY(env.prompts().last().contains("bsource"));
        QVERIFY(sources.isVisible());

        MasterSeek nations(nationalitySeek());
        execSql("alter table nation rename to nation_gone");
        // Cleared so that the count below covers only the prompts from the lookup.
        env.prompts().shown.clear();
        nations.show(); // the lookup cannot load its rows
        QVERIFY(env.prompts().last().contains("nation"));
        whenModal([](QWidget *dialog) { child<QPushButton>(dialog, "btnCancel")->click(); });
        QTest::keyClick(nations.txtSearch, Qt::Key_F6);
        // Two prompts: the load error on show and exactly one more after F6.
        QCOMPARE(env.prompts().shown.size(), 2);
        QVERIFY(nations.isVisible());
    }

    void menuOpensTheMasters_data()
    {
        // Each row pairs a menu entry with the window title of the form it must open.
        QTest::addColumn<MenuItem>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("sources") << MenuItem::Sources << "Source Master Setup";
        QTest::newRow("nationalities") << MenuItem::Nationalities << "National Master Setup";
        QTest::newRow("items") << MenuItem::Items << "Item";
        QTest::newRow("item groups") << MenuItem::ItemGroups << "Item Group";
    }
    // Running a registered menu command opens the master's form modally. The callback records its
    // title and closes it with Esc, and run reports success.
    void menuOpensTheMasters()
    {
        QFETCH(MenuItem, item);
        QFETCH(QString, caption);
        TestEnv env(true);
        // The front-office commands are registered before run, since the menu item is looked up
        // among the registered commands.
        RegisterFrontOfficeCommands();
        QString seen;
        whenModal([&](QWidget *form) {
            seen = form->windowTitle();
            QTest::keyClick(form, Qt::Key_Escape);
        });
        QVERIFY(MenuCommands::run(item));
        QCOMPARE(seen, caption);
    }
};

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMasters)
#include "tst_masters.moc"
