/*
 * Qt Test suite that drives MainWindow's menu bar and checks its layout, how usermenu rows and the
 * config VERSION value hide items, the firm menu, shortcuts, the status labels and the close path.
 * Each test builds a TestEnv and then a MainWindow, and usually calls show() and activate() before
 * checking visibility, because activation is where rights, firms and labels are applied. Before
 * every test, init registers a command for each menu item except one, and each command counts its
 * runs in m_runs. TestEnv's prompts record the messages the window shows and supply queued answers
 * to its questions.
 */
#include "TestEnv.h"

#include "core/Session.h"
#include "frame/MainWindow.h"
#include "frame/MenuCommands.h"
#include "platform/Database.h"
#include "platform/SettingsFolder.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>

namespace {

// Inserts one usermenu row per menu id for the user. The nouseid key is computed inside the
// statement as one above the current maximum, or 1 when the table is empty thanks to ifnull, so
// each row gets the next number. Duplicate ids in the list give duplicate rows.
void grant(int userId, const QList<int> &ids)
{
    for (int id : ids) {
        Query q;
        q.add(QStringLiteral("insert into usermenu (nouseid, userid, menuid) "
                             "values ((select ifnull(max(nouseid), 0) + 1 from usermenu), :u, :m)"));
        q.bind(QStringLiteral("u"), userId).bind(QStringLiteral("m"), id);
        q.exec();
    }
}

// Collects object names, not captions, of the visible top-level actions. Tests compare names such
// as "_50", so their checks do not depend on caption text.
QStringList visibleTopLevel(MainWindow &w)
{
    QStringList names;
    // QAction::isVisible reports the action's own visible flag, not whether the window itself is
    // on screen.
    for (QAction *a : w.menuBar()->actions())
        if (a->isVisible())
            names << a->objectName();
    return names;
}

QString labelText(MainWindow &w, const char *name)
{
    // Finds the label by object name anywhere among the window's descendants.
    return w.findChild<QLabel *>(QLatin1String(name))->text();
}

// Counts whole-string matches. Used to check how many times the mismatch message was shown.
int count(const QStringList &texts, const QString &text)
{
    return int(std::count(texts.cbegin(), texts.cend(), text));
}

// The expected prompt text ends in a blank, and count() compares whole strings, so that blank must
// match exactly.
const QString Mismatch = QStringLiteral("Mismatch, Login Date / System Date ");

} // namespace

// Qt Test runs each private slot as a test, calls init before each one, and feeds the rows of a
// slot's "_data" companion to that slot.
class TestMainWindow : public QObject {
    Q_OBJECT

    int m_runs = 0;

    // A command for every item but "Transfer to Source Summary", counting how often one ran.
    void registerCommands()
    {
        // The lambda captures this, so triggering any registered item bumps m_runs.
        // SourceTransferSummary gets no command, so itemWithoutCommandIsPresentButDisabled can
        // check that it stays disabled.
        for (const MainMenuItem &item : MainMenuItems())
            if (item.item != MenuItem::SourceTransferSummary)
                MenuCommands::add(item.item, [this](const CommandContext &) { ++m_runs; });
    }

    // Turns menu ids into the object names the actions carry; for example {2, 10} gives "_2",
    // "_10".
    static QStringList namesOf(std::initializer_list<int> ids)
    {
        QStringList names;
        for (int id : ids)
            names << QLatin1Char('_') + QString::number(id);
        return names;
    }

    // Maps MenuItem values to their entry names through MainMenuEntry, so the result compares
    // against "_<id>" lists.
    static QStringList namesOf(const QList<MenuItem> &items)
    {
        QStringList names;
        for (MenuItem item : items)
            names << MainMenuEntry(item).name;
        return names;
    }

private slots:
    // Zeroing the counter here keeps runs from an earlier test out of the next test's count.
    void init()
    {
        m_runs = 0;
        registerCommands();
    }

    // The rule itself: a user without rows loses exactly these ids; user 1 loses none.
    void rightsRule()
    {
        // Builds the expected hidden list: ids 1 to 49 without 41, 43 and 44 (Calculator, Date
        // Convertor, Backup Database), in ascending order, because QCOMPARE on lists is
        // order-sensitive. Exit, id 50, is outside the range.
        QStringList all;
        for (int id = 1; id <= 49; ++id)
            if (id != 41 && id != 43 && id != 44)
                all << QLatin1Char('_') + QString::number(id);
        QCOMPARE(namesOf(MainMenuRights::hiddenByRights(2, {})), all);
        // User 1 is exempt from the rule, even with no rows.
        QVERIFY(MainMenuRights::hiddenByRights(1, {}).isEmpty());
        QStringList withSome = all;
        withSome.removeAll(QStringLiteral("_36"));
        withSome.removeAll(QStringLiteral("_42"));
        // Granting 36 and 42 removes just those two. Granting 41 or 50 changes nothing, since 41
        // is never hidden and 50 lies outside the range.
        QCOMPARE(namesOf(MainMenuRights::hiddenByRights(5, {36, 42, 41, 50})), withSome);
    }

    void menuBarAsBuilt()
    {
        TestEnv env;
        MainWindow w;
        QStringList top;
        for (QAction *a : w.menuBar()->actions())
            top << a->text();
        // Captions keep their & mnemonics, and "&&" is a literal ampersand. The Firm menu appears
        // here before any activation has hidden it.
        QCOMPARE(top, QStringList({"&Firm", "Reception", "Point of Sales", "House keeping", "Reception Report",
                                   "POS-Report", "Catalogue", "Maintaince && Utility", "&Setup", "E&xit"}));
        // Exit answers Escape; closing() relies on this shortcut.
        QCOMPARE(w.item(MenuItem::Exit)->shortcut(), QKeySequence(Qt::Key_Escape));
        // Firm actions exist straight after construction, before any activation.
        QVERIFY(w.findChild<QAction *>(QStringLiteral("firm7")));
        QVERIFY(w.findChild<QAction *>(QStringLiteral("firm13")));
        QVERIFY(w.findChild<QAction *>(QStringLiteral("firm26")));
    }

    // Each submenu in order: "name caption [shortcut]", "-" for a separator.
    void submenus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        // The row tag is only a label. The first column is the parent menu's object name, and the
        // second lists its entries.
        QTest::newRow("Reception") << "_2" << QStringList{"_3 Guest Check-In", "_4 Guest Check-Out"};
        QTest::newRow("Point of Sales") << "_5"
                                        << QStringList{"_6 Check Entry", "_7 Edit Printed Check", "_8 Allowance Check",
                                                       "_9 Display Check"};
        QTest::newRow("House keeping") << "_10"
                                       << QStringList{"_11 Room Change", "_12 Room Maintaince", "_13 Room Stock"};
        // expectedCheckOutList has no numeric name, so rights checks that pick ids 1 to 49 leave
        // it out.
        QTest::newRow("Reception Report")
            << "_14"
            << QStringList{"_15 Checkin List",   "_16 Checked Out List", "expectedCheckOutList Expected Check Out List",
                           "_17 Room Rack List", "_18 Room VD List",     "-",
                           "_19 Inhouse List",   "_20 Guest Trial"};
        QTest::newRow("POS-Report") << "_21" << QStringList{"_22 Sales Book",     "_23 Income Summary",
                                                            "_24 Invoice Detail", "_25 Source Summary",
                                                            "_26 Source Detail",  "-",
                                                            "_27 Cash Register",  "_28 Transfer to Source Summary"};
        // itemGroupMaster likewise carries a plain name and falls outside the rights range.
        QTest::newRow("Catalogue") << "_29" << QStringList{"_30 Room Group Master Setup",
                                                           "_31 Room Master Setup",
                                                           "_32 Source Master Setup",
                                                           "_33 Nationality Master",
                                                           "itemGroupMaster Item Group Master",
                                                           "_34 Item Master",
                                                           "_35 Guest Master"};
        QTest::newRow("Maintaince && Utility") << "_36"
                                               << QStringList{"_37 Day Close",
                                                              "_38 Year Closing [Ctrl+F10]",
                                                              "_39 Fiscal Year Close",
                                                              "_40 Fiscal Year Re-Open",
                                                              "-",
                                                              "_41 Calculator [F8]",
                                                              "_42 Change Effective Date [Alt+Z]",
                                                              "_43 Date Convertor [F12]",
                                                              "-",
                                                              "_44 Backup Database"};
        QTest::newRow("Setup") << "_45"
                               << QStringList{"_46 &User Setup", "_47 Master Password Change", "_48 Menu Control", "-",
                                              "_49 Company Setup"};
    }

    void submenus()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        TestEnv env;
        MainWindow w;
        QStringList actual;
        // item() looks up the parent action by name. Its menu() holds the submenu's actions in
        // display order, separators included.
        for (QAction *a : w.item(menu)->menu()->actions()) {
            // A separator becomes "-". Any other entry becomes its object name, a space and its
            // caption, with "&" kept as written.
            QString entry = a->isSeparator() ? QStringLiteral("-") : a->objectName() + QLatin1Char(' ') + a->text();
            // Only entries with a shortcut get the bracket suffix. PortableText gives
            // locale-independent text such as "Alt+Z".
            if (!a->shortcut().isEmpty())
                entry += QStringLiteral(" [") + a->shortcut().toString(QKeySequence::PortableText) + QLatin1Char(']');
            actual << entry;
        }
        QCOMPARE(actual, entries);
    }

    void userWithoutRowsSeesOnlyExit()
    {
        TestEnv env;
        // User 2 has no usermenu rows, so the rule hides every id it covers.
        Session::current().userId = 2;
        MainWindow w;
        w.show();
        w.activate();
        // Of the top level, only Exit ("_50") survives.
        QCOMPARE(visibleTopLevel(w), QStringList({"_50"}));
        for (const MainMenuItem &item : MainMenuItems()) {
            const int id = item.menuId;
            // Uses the same selection as rightsRule: ids 1 to 49 without 41, 43 and 44.
            const bool tested = id >= 1 && id <= 49 && id != 41 && id != 43 && id != 44;
            if (tested)
                QVERIFY2(!w.item(item.name)->isVisible(), qPrintable(item.name));
        }
        // Untested items keep their own flag; their hidden parents hide them.
        QVERIFY(w.item(MenuItem::Calculator)->isVisible() && w.item(MenuItem::ExpectedCheckOutList)->isVisible());
    }

    void userOneSeesEverything()
    {
        TestEnv env;
        // No userId is set, so the session's default user applies; the test name expects that user
        // to be 1.
        grant(2, {3}); // another user's rows change nothing for user 1
        MainWindow w;
        w.show();
        w.activate();
        // One active firm: no Firm menu.
        QCOMPARE(visibleTopLevel(w), QStringList({"_2", "_5", "_10", "_14", "_21", "_29", "_36", "_45", "_50"}));
        // Skips the Firms menu and its children, whose visibility depends on active firms. Also
        // skips SourceTransferSummary, which has no command and so is disabled.
        for (const MainMenuItem &item : MainMenuItems())
            if (item.parent != MenuItem::Firms && item.item != MenuItem::Firms &&
                item.item != MenuItem::SourceTransferSummary)
                QVERIFY2(w.item(item.name)->isVisible() && w.item(item.name)->isEnabled(), qPrintable(item.name));
    }

    void rightToUtilityShowsItsOpenItems()
    {
        TestEnv env;
        Session::current().userId = 4;
        // Grants the Maintaince && Utility menu (36) and Day Close (37) only.
        grant(4, {36, 37});
        MainWindow w;
        w.show();
        w.activate();
        QCOMPARE(visibleTopLevel(w), QStringList({"_36", "_50"}));
        // 41, 43 and 44 lie outside the rights rule, so they show and work without rows. 38 to 40
        // and 42 were not granted and stay hidden.
        for (const char *name : {"_37", "_41", "_43", "_44"})
            QVERIFY2(w.item(name)->isVisible() && w.item(name)->isEnabled(), name);
        for (const char *name : {"_38", "_39", "_40", "_42"})
            QVERIFY2(!w.item(name)->isVisible(), name);
    }

    void restaurantOnly_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("hides");
        // Only the exact upper-case value with no trailing blank hides anything. The other rows
        // show the comparison is sensitive to case and spacing.
        QTest::newRow("exact") << "RESTURANT" << true;
        QTest::newRow("other case") << "Resturant" << false;
        QTest::newRow("trailing blank") << "RESTURANT " << false;
        QTest::newRow("spelt right") << "RESTAURANT" << false;
    }

    void restaurantOnly()
    {
        QFETCH(QString, version);
        QFETCH(bool, hides);
        TestEnv env;
        Query q;
        q.add(QStringLiteral("update config set value=:v where item='VERSION'"));
        q.bind(QStringLiteral("v"), version);
        q.exec();
        MainWindow w;
        w.show();
        w.activate();
        // Hotel-only entries: the Reception, House keeping and Reception Report menus, and the
        // first four Catalogue items (30 to 33).
        const QStringList hotel = namesOf({2, 10, 14, 30, 31, 32, 33});
        for (const MainMenuItem &item : MainMenuItems()) {
            // Firm entries are skipped because active firms decide their visibility.
            if (item.parent == MenuItem::Firms || item.item == MenuItem::Firms)
                continue;
            // Children of a hidden menu, such as "_3" under "_2", are expected to keep their own
            // visible flag.
            const bool expectHidden = hides && hotel.contains(item.name);
            QVERIFY2(w.item(item.name)->isVisible() == !expectHidden, qPrintable(item.name));
        }
    }

    void labelsAndCaption()
    {
        TestEnv env;
        // An ampersand in the firm name checks how each place escapes it.
        execSql(QStringLiteral("update firms set firmname='ROSE & CROWN' where firm=1"));
        MainWindow w;
        w.show();
        w.activate();
        QCOMPARE(labelText(w, "lblUser"), QStringLiteral("User : ADMIN"));
        QCOMPARE(labelText(w, "lblAlias"), QStringLiteral("CORVTEST"));
        // The expected date text ends in a blank.
        QCOMPARE(labelText(w, "lblAdDate"), QStringLiteral("Saturday, December 12, 2026 "));
        QCOMPARE(labelText(w, "lblBsDate"), QStringLiteral("Mangsir 26, 2083"));
        QCOMPARE(labelText(w, "lblFirm"), QStringLiteral("ROSE & CROWN"));
        QCOMPARE(w.windowTitle(), QStringLiteral("ROSE & CROWN"));
        QCOMPARE(w.item("firm1")->text(), QStringLiteral("ROSE && CROWN")); // shown with one "&"
        // No prompt appears here, so the default login and system dates agree; compare
        // mismatchOncePerActivation.
        QVERIFY(env.prompts().shown.empty());
    }

    void firmMenu()
    {
        TestEnv env;
        // Together with firm 1, which is already active, four firms are marked active.
        execSql(QStringLiteral("update firms set active=1 where firm in (3, 9, 26)"));
        execSql(QStringLiteral("update firms set firmname='SPA & POOL' where firm=3"));
        // Firm 9 stays active in intent but loses its row, so it must not count or show.
        execSql(QStringLiteral("delete from firms where firm=9")); // an active firm's row gone
        MainWindow w;
        w.show();
        w.activate();
        QVERIFY(w.item(MenuItem::Firms)->isVisible());
        // The count of 3 covers firms 1, 3 and 26; firm 9 is not counted because its row is gone.
        QCOMPARE(Session::current().activeFirmCount, 3);
        QVERIFY(w.item("firm1")->isVisible());
        QVERIFY(w.item("firm3")->isVisible());
        QCOMPARE(w.item("firm3")->text(), QStringLiteral("SPA && POOL"));
        QVERIFY(w.item("firm26")->isVisible());
        QVERIFY(!w.item("firm2")->isVisible());
        QVERIFY(!w.item("firm7")->isVisible());
        QVERIFY(!w.item("firm9")->isVisible()); // no row: never another firm's caption
        QVERIFY(!w.item("firm10")->isVisible());

        // The choice holds until the next activation, that is until a command's form closes.
        w.item("firm3")->trigger();
        QCOMPARE(Session::current().currentFirm, 3);
        QCOMPARE(Session::current().firmName, QStringLiteral("SPA & POOL"));
        // "B" is the type firm 3 carries in the test data. After the command, firm 1 reports "H".
        QCOMPARE(Session::current().firmType, QStringLiteral("B"));
        QCOMPARE(w.windowTitle(), QStringLiteral("SPA & POOL"));
        QCOMPARE(labelText(w, "lblFirm"), QStringLiteral("SPA & POOL"));
        // Records the firm that is current while the command body runs.
        int firmDuringCommand = 0;
        MenuCommands::add(MenuItem::DisplayCheck,
                          [&](const CommandContext &) { firmDuringCommand = Session::current().currentFirm; });
        // The command runs under firm 3. Once it returns, the window reactivates and restores firm
        // 1, with its type and the "HOTEL" title.
        w.item(MenuItem::DisplayCheck)->trigger();
        QCOMPARE(firmDuringCommand, 3);
        QCOMPARE(Session::current().currentFirm, 1);
        QCOMPARE(Session::current().firmType, QStringLiteral("H"));
        QCOMPARE(w.windowTitle(), QStringLiteral("HOTEL"));

        // Back to one active firm: the menu goes away at the next activation.
        execSql(QStringLiteral("update firms set active=0 where firm<>1"));
        w.activate();
        QVERIFY(!w.item(MenuItem::Firms)->isVisible());
    }

    void firmMenuHiddenByRightsStaysHidden()
    {
        TestEnv env;
        // User 3 has no rows, so the firm menu (id 1) is hidden even with two active firms.
        Session::current().userId = 3;
        execSql(QStringLiteral("update firms set active=1 where firm=2"));
        MainWindow w;
        w.show();
        w.activate();
        QVERIFY(!w.item(MenuItem::Firms)->isVisible());
        grant(3, {1});
        // Reopening the connection makes the next activation reread rights, as
        // rightsReadOnceUntilReconnect shows. Even so, the newly granted row does not bring the
        // Firms menu back.
        Database::open(ConnectionName::Main, env.databaseFile());
        w.activate(); // rights only ever hide
        QVERIFY(!w.item(MenuItem::Firms)->isVisible());
    }

    // A hidden item, or one in a hidden submenu, does not answer its shortcut.
    void shortcutsOfHiddenItems_data()
    {
        QTest::addColumn<QList<int>>("rights");
        QTest::addColumn<int>("runs");
        // Alt+Z belongs to Change Effective Date (42) inside menu 36. It runs only when both the
        // item and its menu are granted.
        QTest::newRow("item and menu granted") << QList<int>{36, 42} << 1;
        QTest::newRow("menu without the item") << QList<int>{36} << 0;
        QTest::newRow("item without the menu") << QList<int>{42} << 0;
    }

    void shortcutsOfHiddenItems()
    {
        QFETCH(QList<int>, rights);
        QFETCH(int, runs);
        TestEnv env;
        Session::current().userId = 6;
        grant(6, rights);
        MainWindow w;
        w.show();
        // Key events reach the window's shortcuts only once it is the active window, so the test
        // waits for that first.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.activate();
        QTest::keyClick(&w, Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(m_runs, runs);
    }

    void itemWithoutCommandIsPresentButDisabled()
    {
        TestEnv env;
        MainWindow w;
        w.show();
        w.activate();
        // CashRegister has a registered command and so is enabled. SourceTransferSummary has none,
        // so it shows but stays disabled.
        QVERIFY(w.item(MenuItem::CashRegister)->isEnabled());
        QVERIFY(w.item(MenuItem::SourceTransferSummary)->isVisible());
        QVERIFY(!w.item(MenuItem::SourceTransferSummary)->isEnabled());
        QVERIFY(w.item(MenuItem::FiscalYearClose)->isEnabled()); // an item of the window itself
    }

    void rightsReadOnceUntilReconnect()
    {
        TestEnv env;
        Session::current().userId = 7;
        grant(7, {36, 42});
        MainWindow w;
        w.show();
        w.activate();
        QVERIFY(w.item(MenuItem::ChangeEffectiveDate)->isVisible());
        // Removes the row after the first activation has already read it.
        execSql(QStringLiteral("delete from usermenu where userid=7 and menuid=42"));
        w.activate();
        QVERIFY(w.item(MenuItem::ChangeEffectiveDate)->isVisible()); // the rows of the first activation still count
        // Reopening the main connection drops the rows read before, so the next activation applies
        // the deletion.
        Database::open(ConnectionName::Main, env.databaseFile());
        w.activate();
        QVERIFY(!w.item(MenuItem::ChangeEffectiveDate)->isVisible());
    }

    // The mismatch message comes once per activation: after the login shows the window
    // and after each command, never from the window regaining the focus.
    void mismatchOncePerActivation()
    {
        TestEnv env;
        // The login date is set apart from the date the window compares against. Each activation
        // therefore shows Mismatch, and lblBsDate follows the login date.
        Session::current().loginDate = QDate(2026, 12, 11);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.activate();
        QCOMPARE(count(env.prompts().texts(), Mismatch), 1);
        QCOMPARE(labelText(w, "lblBsDate"), QStringLiteral("Mangsir 25, 2083"));
        // The command runs, then the window reactivates, which shows the message a second time.
        w.item(MenuItem::CheckInRegister)->trigger();
        QCOMPARE(m_runs, 1);
        QCOMPARE(count(env.prompts().texts(), Mismatch), 2);
        // Another window takes the focus and hands it back. The count stays at 2, so regaining
        // focus is not an activation.
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.close();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(count(env.prompts().texts(), Mismatch), 2);
    }

    void failingCommandIsShownAndWindowReactivated()
    {
        TestEnv env;
        execSql(QStringLiteral("update firms set active=1 where firm=2"));
        MainWindow w;
        w.show();
        w.activate();
        // Switches to firm 2 before a command that throws.
        w.item("firm2")->trigger();
        MenuCommands::add(MenuItem::CheckOutRegister,
                          [](const CommandContext &) { throw DbError(QStringLiteral("disk full")); });
        w.item(MenuItem::CheckOutRegister)->trigger();
        // The DbError text reaches the user as a prompt.
        QVERIFY(env.prompts().texts().contains(QStringLiteral("disk full")));
        // The window still reactivates after the throw, so the current firm returns to 1.
        QCOMPARE(Session::current().currentFirm, 1);
    }

    // F8 starts the desktop's own calculator before the plain X one, and does nothing, with
    // no message, where none is installed.
    void calculator_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("started");
        // With both installed, kcalc is preferred over xcalc.
        QTest::newRow("two installed") << QStringList{"xcalc", "kcalc"} << "kcalc";
        QTest::newRow("only one") << QStringList{"galculator"} << "galculator";
        QTest::newRow("none") << QStringList{} << "";
    }
    void calculator()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, started);
        TestEnv env;
        // The temporary directory serves as the whole PATH while F8 is pressed, so only these
        // scripts can be found.
        QTemporaryDir bin;
        const QString marker = bin.filePath(QStringLiteral("started"));
        for (const QString &name : installed) {
            QFile program(bin.filePath(name));
            QVERIFY(program.open(QIODevice::WriteOnly));
            // Each fake program writes its own name into the marker file. The file's contents then
            // tell which one was started.
            program.write(QStringLiteral("#!/bin/sh\necho %1 > %2\n").arg(name, marker).toUtf8());
            program.close();
            // Owner execute permission lets the script run.
            program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8());
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F8);
        qputenv("PATH", path);
        if (started.isEmpty()) {
            // With nothing installed, the test waits 200 ms, then checks that no script was
            // started.
            QTest::qWait(200);
            QVERIFY(!QFile::exists(marker));
        } else {
            // QTRY_VERIFY keeps polling until the started script has written the marker.
            QTRY_VERIFY(QFile::exists(marker));
            QFile written(marker);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(written.readAll()).trimmed(), started);
        }
        // No message appears in any row, not even when no calculator is found.
        QVERIFY(env.prompts().texts().isEmpty());
    }

    void closing()
    {
        TestEnv env;
        // A userlog row for this session with no OutDate yet. logSno ties the session to it.
        execSql(QStringLiteral("insert into userlog (sno, userid, indate) values (7, 1, '2026/12/12 09:00:00')"));
        Session::current().logSno = 7;
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.activate();

        // Esc asks once; No keeps everything as it was.
        env.prompts().answers.push_back(Prompts::No);
        // Escape reaches Exit through its shortcut and asks the close question.
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(env.prompts().shown.size(), size_t(1));
        QCOMPARE(env.prompts().shown.back().caption, QStringLiteral("End the program"));
        QCOMPARE(env.prompts().shown.back().defaultAnswer, Prompts::No);
        QVERIFY(w.isVisible());
        {
            Query q;
            q.add(QStringLiteral("select OutDate from userlog where sno=7"));
            q.open();
            // After No, OutDate is still null, so nothing was stamped.
            QVERIFY(q.isNull(QStringLiteral("OutDate")));
        }

        env.prompts().answers.push_back(Prompts::Yes);
        // Yes hides the window and closes the main connection. The test reopens the connection
        // only to read the stamp.
        w.item(MenuItem::Exit)->trigger();
        QVERIFY(!w.isVisible());
        QVERIFY(!Database::isOpen(ConnectionName::Main));
        Database::open(ConnectionName::Main, env.databaseFile());
        Query q;
        q.add(QStringLiteral("select OutDate from userlog where sno=7"));
        q.open();
        // The stamp uses the environment's clock; showModalRunsUntilClosed reads the same time on
        // the clock label.
        QCOMPARE(q.str(QStringLiteral("OutDate")), QStringLiteral("2026/12/12 10:00:00"));
    }

    // Yes with the database out of reach: the connection message, and the window stays.
    void failedReconnectKeepsWindowOpen()
    {
        TestEnv env;
        MainWindow w;
        w.show();
        w.activate();
        const QString file = env.databaseFile();
        // Moving the database file away makes the reconnect during close fail.
        QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
        env.prompts().answers.push_back(Prompts::Yes);
        w.item(MenuItem::Exit)->trigger();
        QVERIFY(w.isVisible());
        QVERIFY(env.prompts().shown.back().text.startsWith(QStringLiteral("Connection Failed!!!")));
        // After the failure, the window is still shown and no main connection is open.
        QVERIFY(!Database::isOpen(ConnectionName::Main));

        // Back within reach, E&xit runs the close steps again.
        QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
        env.prompts().answers.push_back(Prompts::Yes);
        w.item(MenuItem::Exit)->trigger();
        QVERIFY(!w.isVisible());
    }

    void failedStampClosesAllTheSame()
    {
        TestEnv env;
        MainWindow w;
        w.show();
        w.activate();
        // Dropping userlog makes the close-time stamp fail.
        execSql(QStringLiteral("drop table userlog"));
        env.prompts().answers.push_back(Prompts::Yes);
        // close() asks the same question as Exit, and the queued Yes answers it.
        w.close();
        QVERIFY(!w.isVisible());
        // The failed stamp is reported as an error prompt, yet the window still hides and the
        // connection stays open.
        QCOMPARE(env.prompts().shown.back().kind, QStringLiteral("error"));
        QVERIFY(Database::isOpen(ConnectionName::Main));
    }

    // ShowModal returns when the window closes; the clock runs meanwhile.
    void showModalRunsUntilClosed()
    {
        TestEnv env;
        MainWindow w;
        // Queued for the question that the timer's close() will ask.
        env.prompts().answers.push_back(Prompts::Yes);
        QString clock;
        // The single shot fires inside showModal's event loop, so the clock label has been running
        // by then.
        QTimer::singleShot(50, &w, [&] {
            clock = labelText(w, "lblClock");
            w.close();
        });
        w.showModal();
        QVERIFY(!w.isVisible());
        QCOMPARE(clock, QStringLiteral("10:00:00 AM"));
        // The firm label keeps its text after the window closes.
        QCOMPARE(labelText(w, "lblFirm"), QStringLiteral("HOTEL"));
    }

    void closeWithoutAskingSkipsQuestionAndStamp()
    {
        TestEnv env;
        MainWindow w;
        w.show();
        // Hides the window with no question, no stamp and no disconnect.
        w.closeWithoutAsking();
        QVERIFY(!w.isVisible());
        QVERIFY(env.prompts().shown.empty());
        QVERIFY(Database::isOpen(ConnectionName::Main));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
