// Menu rights per user, through the menu-control mirror and for all users of one menu,
// copying rights, and user groups; the main window follows the rights at its next start.

#include "ModalDriver.h"
#include "OtherWorkstation.h"
#include "TestEnv.h"

#include "admin/AdminCommands.h"
#include "admin/MenuControlDialog.h"
#include "admin/MenuRightsDialog.h"
#include "admin/UserGroupsDialog.h"
#include "admin/UserMenuPicker.h"
#include "admin/UserMenuRights.h"
#include "admin/UserSeek.h"
#include "core/Session.h"
#include "frame/MainWindow.h"
#include "frame/MasterGrid.h"
#include "frame/MenuCommands.h"
#include "platform/Database.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {

// Runs `act` on the next modal dialog as soon as it is shown.
// The user picker, when it opens, closes on the user.
void pickUser(int userId)
{
    whenModal([userId](QWidget *dialog) {
        auto *seek = qobject_cast<MasterSeek *>(dialog);
        QVERIFY(seek);
        QCOMPARE(seek->windowTitle(), QString("Application User Select"));
        QVERIFY(seek->grid->locate("userid", userId));
        seek->accept();
    });
}

void addUsers()
{
    execSql("insert into userlist (USERID, loginid, USERNAME, PASSWORD) values (2, 'CLERK', 'CLERK', '')");
    execSql("insert into userlist (USERID, loginid, USERNAME, PASSWORD) values (3, 'WAITER', 'WAITER', '')");
}

void grantRow(int key, int userId, int menuId)
{
    execSql(
        QString("insert into usermenu (nouseid, userid, menuid) values (%1, %2, %3)").arg(key).arg(userId).arg(menuId));
}

QString rights(int userId)
{
    return sqlValue(QString("select group_concat(menuid, ',') from (select menuid from usermenu where userid=%1 "
                            "order by nouseid)")
                        .arg(userId))
        .toString();
}

// The items a user sees in a main window started now.
QStringList visibleAtStart(int userId, const QStringList &names)
{
    const int loggedIn = Session::current().userId;
    Session::current().userId = userId;
    MainWindow w;
    w.show();
    w.activate();
    QStringList visible;
    for (const QString &name : names)
        if (w.item(name)->isVisible())
            visible << name;
    Session::current().userId = loggedIn;
    return visible;
}

QStringList entries(QMenu *menu)
{
    QStringList names;
    for (QAction *a : menu->actions())
        names << (a->isSeparator() ? QString("-") : a->objectName());
    return names;
}

} // namespace

class TestMenuRights : public QObject {
    Q_OBJECT

private slots:
    // Each step reopens a main window through visibleAtStart, so every check reads the rights as
    // stored at that moment. An open window may not follow them until it is built again.
    void perUserFormGrantsAndRevokes()
    {
        TestEnv env;
        addUsers();
        const QStringList items{"_5", "_6", "_7"};
        // Before any grant user 2 sees none of the three items, so every item that shows up later
        // comes from a row written here.
        QCOMPARE(visibleAtStart(2, items), QStringList());

        UserMenuRights form(2, "CLERK");
        form.show();
        // The user box joins the id and the name with a blank, so 2 and "CLERK" read as "2 CLERK".
        QCOMPARE(form.txtUser->text(), QString("2 CLERK"));
        // The picker stays open across selections. Each Select grants the current menu and says
        // "Menu Item Selected !". Choosing 6 a second time is answered "Already Exist" and writes
        // no second row. Rejecting then closes the picker and keeps the grants already made.
        whenModal([&](QWidget *dialog) {
            auto *picker = qobject_cast<UserMenuPicker *>(dialog);
            QVERIFY(picker);
            for (int menu : {5, 6, 6}) {
                QVERIFY(picker->grid->locate("menuid", menu));
                picker->btnSelect->click();
            }
            picker->reject();
        });
        form.btnAdd->click();
        QCOMPARE(env.prompts().texts(), QStringList({"Menu Item Selected !", "Menu Item Selected !", "Already Exist"}));
        QCOMPARE(rights(2), QString("5,6"));
        // The form's grid is reloaded after the picker closes, so it holds the two granted rows,
        // not three.
        QCOMPARE(form.grid->rows()->rowCount(), 2);
        QCOMPARE(visibleAtStart(2, items), QStringList({"_5", "_6"}));

        // After the reset no answer is queued, so the next question gets No, as the unchanged
        // rights below show.
        env.prompts().reset();
        QVERIFY(form.grid->locate("menuid", 6));
        form.btnDelete->click(); // answered No
        QCOMPARE(rights(2), QString("5,6"));
        env.prompts().answers.push_back(Prompts::Yes);
        form.btnDelete->click();
        QCOMPARE(env.prompts().shown.back().text, QString("Revoke Menu?"));
        QCOMPARE(env.prompts().shown.back().caption, QString("User menu "));
        QCOMPARE(rights(2), QString("5"));
        QCOMPARE(visibleAtStart(2, items), QStringList({"_5"}));

        env.prompts().answers.push_back(Prompts::Yes);
        // One Yes removes every row of user 2 at once, whatever their number, and the grid is
        // emptied with them.
        form.actDeleteAll->trigger();
        QCOMPARE(env.prompts().shown.back().text, QString("Delete All Menu"));
        QCOMPARE(rights(2), QString());
        QCOMPARE(form.grid->rows()->rowCount(), 0);
    }

    // Copying from user 1 walks menusys; a user copied onto himself keeps his rights; a
    // source without rights leaves none; No to the question changes nothing.
    void copyRights_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<Prompts::Answer>("answer");
        QTest::addColumn<QString>("expected");
        // For user 1 the expected text is "1,2,...,50". Copying from user 1 takes each menu of
        // menusys, which in the test database holds ids 1 to 50.
        QString everyMenu;
        for (int id = 1; id <= 50; ++id)
            everyMenu += (id > 1 ? "," : "") + QString::number(id);
        QTest::newRow("from user 1") << 1 << Prompts::Yes << everyMenu;
        QTest::newRow("onto himself") << 2 << Prompts::Yes << "3,9";
        QTest::newRow("from a user without rights") << 3 << Prompts::Yes << "";
        QTest::newRow("not confirmed") << 1 << Prompts::No << "3,9";
    }
    void copyRights()
    {
        QFETCH(int, source);
        QFETCH(Prompts::Answer, answer);
        QFETCH(QString, expected);
        TestEnv env;
        addUsers();
        // Keys 7 and 8 are taken on purpose, so that rows written by the copy must start at 9.
        grantRow(7, 2, 3);
        grantRow(8, 2, 9);
        UserMenuRights form(2, "CLERK");
        form.show();
        // The picker handler is queued before the click, because btnCopy opens the picker modally
        // and the click only returns after it closes.
        pickUser(source);
        env.prompts().answers.push_back(answer);
        form.btnCopy->click();
        QCOMPARE(env.prompts().shown.back().caption, QString("User menu "));
        // The question names the target user by his name, CLERK, whoever the source is.
        QVERIFY(env.prompts().shown.back().text.endsWith(" to CLERK?"));
        QCOMPARE(rights(2), expected);
        // The row count is derived from the expected text. "3,9" has one comma and gives 2 rows.
        // The empty text is tested apart, because counting its commas would give 1.
        QCOMPARE(form.grid->rows()->rowCount(), expected.isEmpty() ? 0 : int(expected.count(',')) + 1);
        // The highest key before the copy is 8, so the 50 new rows take 9 to 58. A minimum of 9
        // also shows that the old rows 7 and 8 were removed, not kept beside the copy.
        if (source == 1 && answer == Prompts::Yes) // keys counted up from the next free one
            QCOMPARE(sqlValue("select min(nouseid)||'-'||max(nouseid) from usermenu").toString(), QString("9-58"));
    }

    void mirrorRepeatsTheMainMenu()
    {
        TestEnv env;
        env.prompts().answers.push_back(Prompts::Yes); // all users: no picker
        MenuControlDialog mirror;
        mirror.show();
        QStringList top;
        // Top-level texts are compared raw, so mnemonic ampersands and the doubled "&&" must stay
        // as written.
        for (QAction *a : mirror.menuBar->actions())
            top << a->text();
        QCOMPARE(top, QStringList({"Firm", "Reception", "Point Of Sales", "House Keeping", "Reception Report",
                                   "POS-Report", "Catalogue", "Maintaince && Utility", "Setup", "E&xit"}));
        // The parent of an item's action is the QMenu that holds it. Entries then lists that
        // submenu in order, with separators as "-".
        QCOMPARE(entries(qobject_cast<QMenu *>(mirror.item("_45")->parent())),
                 QStringList({"_45", "-", "_46", "_47", "_48", "_49"}));
        // The Firm menu is _1, a separator and firm1 to firm26: 28 entries in all.
        QStringList firm{"_1", "-"};
        for (int n = 1; n <= 26; ++n)
            firm << QString("firm%1").arg(n);
        QCOMPARE(entries(qobject_cast<QMenu *>(mirror.item("_1")->parent())), firm);
        QCOMPARE(entries(qobject_cast<QMenu *>(mirror.item("_15")->parent())),
                 QStringList({"_14", "-", "_15", "_16", "_17", "_18", "_19", "_20"}));
        QCOMPARE(mirror.height(), 768);
        QCOMPARE(mirror.lblUser->text(), QString("User : ADMIN"));
        QCOMPARE(mirror.lblAlias->text(), TestEnv::alias());
        QCOMPARE(mirror.lblAdDate->text(), QString("Saturday, December 12, 2026 "));
        QCOMPARE(mirror.lblBsDate->text(), QString("Mangsir 26, 2083"));
        // The Yes queued above chose all users, so no single user is bound to the check marks.
        QVERIFY(!mirror.userWise());
    }

    void mirrorUserWiseTogglesTheUsersRight()
    {
        TestEnv env;
        addUsers();
        grantRow(4, 2, 6);
        grantRow(5, 3, 7);
        MenuControlDialog mirror;
        // The handler is queued before show because showing asks the question and then opens the
        // user picker. With no answer queued the question gets No, meaning user-wise.
        pickUser(2);
        mirror.show(); // the question answered No: user-wise
        QCOMPARE(env.prompts().shown.front().text, QString("Yes. = All User\nNo. = Userwise"));
        QCOMPARE(env.prompts().shown.front().caption, QString("User Menu Grant"));
        QCOMPARE(env.prompts().shown.front().defaultAnswer, Prompts::No);
        QVERIFY(mirror.userWise());
        QCOMPARE(mirror.grantUserId(), 2);
        // The check marks follow user 2's rows only: 6 is granted to him, while 7 belongs to user
        // 3 and stays unchecked.
        QVERIFY(mirror.item("_6")->isChecked() && !mirror.item("_7")->isChecked());

        // Triggering a checked item revokes it: the row is deleted and the mark cleared.
        mirror.item("_6")->trigger();
        QVERIFY(!mirror.item("_6")->isChecked());
        QCOMPARE(rights(2), QString());
        // Regranting takes the next key after the highest stored one. Key 4 is gone and key 5
        // remains, so menu 6 comes back as 6.
        mirror.item("_6")->trigger();
        QVERIFY(mirror.item("_6")->isChecked());
        QCOMPARE(sqlValue("select nouseid from usermenu where userid=2 and menuid=6").toInt(), 6);
        // Menu 5 then takes key 7. Since rights orders by key, the result reads "6,5" and not
        // "5,6".
        mirror.item("_5")->trigger();
        QCOMPARE(rights(2), QString("6,5"));
        QCOMPARE(rights(3), QString("7"));
        QCOMPARE(visibleAtStart(2, {"_5", "_6", "_7"}), QStringList({"_5", "_6"}));

        // Shown again after a dialog over it closed, it does not ask again.
        mirror.hide();
        mirror.show();
        // The question is asked only on the first show, so hiding and showing again keeps
        // user-wise mode and the picked user.
        QCOMPARE(env.prompts().texts().count("Yes. = All User\nNo. = Userwise"), 1);
    }

    // One "Yes" per user however many rows; a toggle after a search lists everyone again.
    void allUsersRightsOfOneMenu()
    {
        TestEnv env;
        addUsers();
        // Two rows for the same user and menu stand for duplicates that the rights list must fold
        // into a single Yes.
        grantRow(1, 2, 6);
        grantRow(2, 2, 6);
        grantRow(3, 3, 7);
        // Yes chooses all users, so triggering an item opens the rights of that menu for every
        // user instead of toggling one.
        env.prompts().answers.push_back(Prompts::Yes);
        MenuControlDialog mirror;
        mirror.show();
        int menuShown = 0;
        QStringList listed;
        // The handler records the menu shown and each row as name=Rights. It then filters on "cle"
        // and presses Return to toggle CLERK. The search box is cleared and all three users are
        // listed again, with CLERK still current and now showing No.
        whenModal([&](QWidget *dialog) {
            auto *rightsForm = qobject_cast<MenuRightsDialog *>(dialog);
            QVERIFY(rightsForm);
            menuShown = rightsForm->rightsMenuId();
            for (int row = 0; row < rightsForm->grid->rows()->rowCount(); ++row)
                listed << rightsForm->grid->rows()->valueAt(row, "username").toString() + "=" +
                              rightsForm->grid->rows()->valueAt(row, "Rights").toString();
            QTest::keyClicks(rightsForm->txtSearch, "cle");
            QCOMPARE(rightsForm->grid->rows()->rowCount(), 1);
            QTest::keyClick(rightsForm->grid, Qt::Key_Return);
            QCOMPARE(rightsForm->txtSearch->text(), QString());
            QCOMPARE(rightsForm->grid->rows()->rowCount(), 3);
            QCOMPARE(rightsForm->grid->current("userid").toInt(), 2);
            QCOMPARE(rightsForm->grid->current("Rights").toString(), QString("No"));
            rightsForm->reject();
        });
        // In all-users mode the trigger opens MenuRightsDialog modally and returns only after the
        // handler above rejects it.
        mirror.item("_6")->trigger();
        QVERIFY(!mirror.item("_6")->isChecked());
        QCOMPARE(menuShown, 6);
        QCOMPARE(listed, QStringList({"ADMIN=No", "CLERK=Yes", "WAITER=No"}));
        // A single toggle removed both duplicate rows of user 2 for menu 6.
        QCOMPARE(rights(2), QString());

        // The rights dialog also works on its own, built directly from a menu id without the
        // mirror.
        MenuRightsDialog again(6);
        again.show();
        QVERIFY(again.grid->locate("userid", 3));
        QTest::keyClick(again.grid, Qt::Key_Return);
        // Granting WAITER menu 6 appends a row after his existing 7, hence "7,6".
        QCOMPARE(again.grid->current("Rights").toString(), QString("Yes"));
        QCOMPARE(rights(3), QString("7,6"));
    }

    void groupsToggled()
    {
        TestEnv env;
        addUsers();
        execSql("insert into servgroup (grpid, groupname) values (1, 'BAR'), (2, 'KITCHEN'), (3, 'FRONT DESK')");
        // The row for user 3 must survive both toggles of user 2 below.
        execSql("insert into userdepart (grpid, userid) values (1, 3)"); // another user's membership
        UserGroupsDialog groups(2);
        groups.show();
        // Every group is listed, each with user 2's membership as YES or NO, and the first row,
        // BAR, starts current.
        QCOMPARE(groups.grid->rows()->rowCount(), 3);
        QCOMPARE(groups.grid->current("groupname").toString(), QString("BAR"));
        QCOMPARE(groups.grid->current("RIGHTS").toString(), QString("NO"));

        QTest::keyClicks(groups.txtSearch, "kit");
        QCOMPARE(groups.grid->rows()->rowCount(), 1);
        // Toggling the filtered KITCHEN row writes the membership, then lists every group again
        // and keeps group 2 current with YES.
        groups.toggleCurrentGroup();
        QCOMPARE(countRows("select count(*) from userdepart where userid=2 and grpid=2"), 1);
        QCOMPARE(groups.grid->rows()->rowCount(), 3);
        QCOMPARE(groups.grid->current("grpid").toInt(), 2);
        QCOMPARE(groups.grid->current("RIGHTS").toString(), QString("YES"));
        // The second toggle deletes only user 2's membership, so the count for user 3 stays 1.
        groups.toggleCurrentGroup();
        QCOMPARE(countRows("select count(*) from userdepart where userid=2"), 0);
        QCOMPARE(countRows("select count(*) from userdepart where userid=3"), 1);
    }

    // Another workstation changed the membership after the grid was loaded: the toggle
    // writes nothing, says so and shows the membership as stored, either way round.
    void groupChangedElsewhereIsNotToggled()
    {
        TestEnv env;
        addUsers();
        execSql("insert into servgroup (grpid, groupname) values (1, 'BAR'), (2, 'KITCHEN')");
        // OtherWorkstation works on the same database file, so its changes reach the table behind
        // the dialog's back.
        OtherWorkstation other(env.databaseFile());
        UserGroupsDialog groups(2);
        groups.show();
        QVERIFY(groups.grid->locate("grpid", 2));
        QCOMPARE(groups.grid->current("RIGHTS").toString(), QString("NO"));
        const QStringList told{"The membership of the group KITCHEN was changed at another workstation after this "
                               "list was loaded. Nothing was saved: the list now shows it as stored."};

        // The grid still says NO, but the membership now exists. A toggle that inserted would
        // duplicate it, so the dialog must compare with the stored state first.
        other.at([] { execSql("insert into userdepart (grpid, userid) values (2, 2)"); });
        groups.toggleCurrentGroup();
        QCOMPARE(env.prompts().texts(), told);
        // Exactly one row means nothing was inserted beside the one written elsewhere.
        QCOMPARE(countRows("select count(*) from userdepart where userid=2 and grpid=2"), 1);
        QCOMPARE(groups.grid->current("grpid").toInt(), 2);
        QCOMPARE(groups.grid->current("RIGHTS").toString(), QString("YES"));

        env.prompts().reset();
        // This is the reverse case: the grid shows YES while the membership is deleted elsewhere,
        // and the toggle must not delete or insert anything.
        other.at([] { execSql("delete from userdepart where userid=2"); });
        groups.toggleCurrentGroup();
        QCOMPARE(env.prompts().texts(), told);
        QCOMPARE(countRows("select count(*) from userdepart where userid=2"), 0);
        QCOMPARE(groups.grid->current("RIGHTS").toString(), QString("NO"));
    }

    void menuItemsOpenTheForms()
    {
        TestEnv env;
        // Registering the admin commands binds the menu items, so MenuCommands::run can open their
        // forms.
        RegisterAdminCommands();
        QString opened;
        whenModal([&](QWidget *dialog) {
            opened = dialog->windowTitle();
            dialog->close();
        });
        MenuCommands::run(MenuItem::Users);
        QCOMPARE(opened, QString("Application User Coding"));
        // The Yes answers the all-users question, which menu control asks before showing its
        // window.
        env.prompts().answers.push_back(Prompts::Yes);
        whenModal([&](QWidget *dialog) {
            opened = dialog->windowTitle();
            dialog->close();
        });
        MenuCommands::run(MenuItem::MenuControl);
        QCOMPARE(opened, QString("Menu Control"));
    }
};

QTEST_MAIN(TestMenuRights)
#include "tst_menurights.moc"
