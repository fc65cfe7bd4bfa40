// The login dialog "Security Check": connecting to the alias, finding the user, the
// password and its attempts, the login log and the state the login loads.

#include "TestEnv.h"

#include "core/ConnectionRoutines.h"
#include "core/DatabaseSetup.h"
#include "core/Lookups.h"
#include "core/Passwords.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "frame/LoginDialog.h"
#include "frame/Startup.h"
#include "platform/Database.h"
#include "platform/RegionalSettings.h"
#include "platform/SettingsFolder.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The login dialog with the main window replaced by a counter.
class TestLoginDialog : public LoginDialog {
public:
    // Counts calls to showMainWindow, so a test can see that a login succeeded without opening the
    // real main window.
    int mainWindowShown = 0;

protected:
    // Replaces the main window with the counter; the dialog's own login steps still run in full.
    void showMainWindow() override { ++mainWindowShown; }
};

// Inserts straight into userlist, using the name for both loginid and USERNAME through the one
// :name bind. The password goes in as given, so callers pass ScramblePassword's result to store it
// in the form the login compares against.
void addUser(int id, const QString &name, const QString &password)
{
    Query q;
    q.add(QStringLiteral("insert into userlist (USERID, loginid, USERNAME, PASSWORD) values (:id, :name, :name, :pw)"));
    q.bind(QStringLiteral("id"), id).bind(QStringLiteral("name"), name).bind(QStringLiteral("pw"), password);
    q.exec();
}

// A second alias, with its own database on its own business date. Call before the dialog
// is made: it lists the aliases it finds then.
void addAlias(const QString &alias, const QDate &businessDate)
{
    // Writes the alias's database file at the path that the alias list scans. The alias only
    // appears in a dialog created after this call.
    DatabaseSetup::createDatabase(SettingsFolder::databaseFile(alias), false, businessDate);
}

// Leaves the alias box and the user-name box as a user would, then types the password.
void fillIn(TestLoginDialog &form, const QString &user, const QString &password)
{
    form.connectAlias();
    form.txtUserName->setText(user);
    form.findUser();
    form.txtPassword->setText(password);
}

} // namespace

// Most slots build a TestLoginDialog after a TestEnv. They drive it by calling its steps
// (connectAlias, findUser, logIn) directly or through key and mouse events. They then read the
// outcome from the widgets, Session::current(), the database tables and the prompts that the
// environment records.
class TestLogin : public QObject {
    Q_OBJECT

private slots:
    // The lookup first looks for a name equal to the typed text, ignoring case. Failing that, it
    // takes the first name in table order that starts with the typed text, again ignoring case.
    // With ADMIN (1), adamant (2) and Adam (3): "ada" is a prefix of adamant and Adam, so the
    // earlier row gives 2. "adam" is a prefix of adamant but equals Adam, so 3 wins. An empty name
    // is a prefix of every name, yet it matches nothing.
    void findsTheUserByName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("userId"); // 0: none
        QTest::newRow("exact name wins over a longer one before it") << "adam" << 3;
        QTest::newRow("exact ignoring case") << "ADAM" << 3;
        QTest::newRow("prefix takes the first in table order") << "ada" << 2;
        QTest::newRow("prefix of the super user") << "adm" << 1;
        QTest::newRow("no such name") << "bob" << 0;
        QTest::newRow("empty name matches nothing") << "" << 0;
    }

    // Users 2 and 3 are inserted after the environment's user 1, which puts adamant before Adam in
    // table order. Only the user id found is checked, not the passwords.
    void findsTheUserByName()
    {
        QFETCH(QString, typed);
        QFETCH(int, userId);
        TestEnv env;
        addUser(2, QStringLiteral("adamant"), ScramblePassword(QStringLiteral("X")));
        addUser(3, QStringLiteral("Adam"), ScramblePassword(QStringLiteral("Y")));
        const std::optional<LoginUser> user = FindLoginUser(typed);
        QCOMPARE(user ? user->userId : 0, userId);
    }

    // The stored business date is changed, every connection is closed and the server type is
    // cleared before connectAlias. Every value checked afterwards can therefore only come from
    // connectAlias: both connections reopened, the server type and alias set, the date box showing
    // the stored date, and the alias's temp folder made.
    void leavingTheAliasBoxConnectsAndShowsTheBusinessDate()
    {
        TestEnv env;
        TestLoginDialog form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Security Check"));
        QCOMPARE(Session::current().userId, 0); // a fresh session for the run
        QCOMPARE(form.cboAlias->currentText(), env.alias());
        QVERIFY(!form.dateToday->isEnabled());
        execSql(QStringLiteral("update config set value='2026/11/30' where item='CURRENT_DATE'"));
        Database::closeAll();
        Session::current().serverType.clear();

        form.connectAlias();
        QVERIFY(Database::isOpen(ConnectionName::Main) && Database::isOpen(ConnectionName::Grid));
        QCOMPARE(Session::current().serverType, QStringLiteral("SQL"));
        QCOMPARE(Session::current().alias, env.alias());
        QCOMPARE(form.dateToday->date(), QDate(2026, 11, 30));
        QVERIFY(QFileInfo(env.home() + QStringLiteral("/temp/CORVTEST")).isDir());
        QVERIFY(env.prompts().shown.empty());
    }

    // A CURRENT_DATE value that cannot be parsed as a date leaves the date box at the date it
    // already held, and shows a message that quotes the bad value.
    void businessDateThatIsNoDateKeepsTheComputersDate()
    {
        TestEnv env;
        TestLoginDialog form;
        execSql(QStringLiteral("update config set value='someday' where item='CURRENT_DATE'"));
        form.connectAlias();
        QCOMPARE(form.dateToday->date(), QDate(2026, 12, 12));
        QVERIFY(env.prompts().last().contains(QStringLiteral("someday")));
    }

    // The period starts on day 01 of the BS month that holds the business date, converted back to
    // AD. For the mid-month row, BS day 26 lies 25 days after day 01. When the business date is
    // itself BS day 01, the start equals it.
    void leavingTheUserNameBoxCompletesTheNameAndSetsThePeriod_data()
    {
        QTest::addColumn<QDate>("business");
        QTest::addColumn<QDate>("from");
        // 2026/12/12 is BS 2083/08/26; 2026/11/17 is BS 2083/08/01
        QTest::newRow("mid-month") << QDate(2026, 12, 12) << QDate(2026, 11, 17);
        QTest::newRow("BS day 1") << QDate(2026, 11, 17) << QDate(2026, 11, 17);
    }

    // findUser trims the padded "adm", completes it to the stored ADMIN, and sets the login, to
    // and cutoff dates to the business date. The from date is set to the BS month start.
    void leavingTheUserNameBoxCompletesTheNameAndSetsThePeriod()
    {
        QFETCH(QDate, business);
        QFETCH(QDate, from);
        TestEnv env;
        // Checks the row data first: characters 8 and 9 of the yyyy/mm/dd text are the BS day,
        // which must be 01. If the calendar conversion changes, this check fails here rather than
        // showing up as a wrong period.
        QCOMPARE(AdToBsDate(QDate(2026, 11, 17)).mid(8, 2), QStringLiteral("01"));
        TestLoginDialog form;
        form.connectAlias();
        form.dateToday->setDate(business);
        form.txtUserName->setText(QStringLiteral("  adm "));
        form.findUser();
        QCOMPARE(form.txtUserName->text(), QStringLiteral("ADMIN"));
        QCOMPARE(Session::current().loginDate, business);
        QCOMPARE(Session::current().fromDate, from);
        QCOMPARE(Session::current().toDate, business);
        QCOMPARE(Session::current().cutoffDate, business);
    }

    // When the business date lies past the BS calendar's last day, the login date still takes it
    // and the name is still completed. The from date, however, keeps the value it had before, and
    // an error prompt is shown.
    void businessDateWithoutCalendarDayLeavesThePeriod()
    {
        TestEnv env;
        TestLoginDialog form;
        form.connectAlias();
        const QDate period = Session::current().fromDate;
        form.dateToday->setDate(QDate(2031, 1, 1)); // past the calendar's last day
        form.txtUserName->setText(QStringLiteral("ADMIN"));
        form.findUser();
        QCOMPARE(form.txtUserName->text(), QStringLiteral("ADMIN"));
        QCOMPARE(Session::current().loginDate, QDate(2031, 1, 1));
        QCOMPARE(Session::current().fromDate, period);
        QCOMPARE(env.prompts().shown.back().kind, QStringLiteral("error"));
    }

    // A name that matches no user is cleared from the box, so the user types it again.
    void unknownNameEmptiesTheBox()
    {
        TestEnv env;
        TestLoginDialog form;
        form.txtUserName->setText(QStringLiteral("nobody"));
        form.findUser();
        QVERIFY(form.txtUserName->text().isEmpty());
    }

    // Config is changed first so that each loaded value can be traced. VAT 5.5 is parsed as a
    // number, FOUR-DIGIT keeps its trailing blank, and service charge stays at its stored 10.
    // userlog is emptied, so the new serial number is 1. userId is reset just before logIn, so the
    // final 1 proves that logIn set it.
    void goodPasswordLogsInAndShowsTheMainWindow()
    {
        TestEnv env;
        TestLoginDialog form;
        QSignalSpy ended(&form, &QDialog::finished);
        execSql(QStringLiteral("delete from userlog"));
        execSql(QStringLiteral("update config set value='5.5' where item='VAT'"));
        execSql(QStringLiteral("update config set value='YES ' where item='FOUR-DIGIT'"));
        execSql(QStringLiteral("update pdetail set type='KOT'")); // the column is already there
        fillIn(form, QStringLiteral("admin"), QStringLiteral("admin"));
        Session::current().userId = 0;
        form.logIn();

        QCOMPARE(form.mainWindowShown, 1);
        // The dialog finishes once, after showMainWindow returns.
        QCOMPARE(ended.count(), 1); // the main window returned: the program ends
        QCOMPARE(Session::current().userId, 1);
        QCOMPARE(Session::current().logSno, 1); // empty userlog
        QCOMPARE(countRows(QStringLiteral("select count(*) as n from userlog where sno=1 and userid=1")), 1);
        QCOMPARE(Session::current().vatPercent, 5.5);
        QCOMPARE(Session::current().serviceChargePercent, 10.0);
        QCOMPARE(Session::current().config.fourDigit, QStringLiteral("YES ")); // untrimmed
        QCOMPARE(Session::current().dateType, QStringLiteral("BS"));
        QCOMPARE(Session::current().fiscalPrefix, QStringLiteral("A"));
        QVERIFY(env.prompts().shown.empty());
    }

    // Where the desktop never activated the window no focus event comes, and no box is
    // left: the login connects to the chosen alias and completes the typed name itself. It
    // does so too when the user was found on another alias before: the business date is
    // the chosen database's.
    void loginConnectsTheChosenAliasAndFindsTheUser_data()
    {
        QTest::addColumn<bool>("foundOnAnotherAlias");
        QTest::newRow("connections closed, no focus events") << false;
        QTest::newRow("user found on another alias, then the alias changed") << true;
    }

    // CORVTWO is created before the dialog so that it is in the alias list. In one row the user
    // was first found on the environment's alias, which fixed the login date there. In the other
    // row every connection is closed and the name is only typed. Either way, logIn itself must
    // connect CORVTWO and repeat the lookup, so the login date, the to date and the log row all
    // come from CORVTWO's database.
    void loginConnectsTheChosenAliasAndFindsTheUser()
    {
        QFETCH(bool, foundOnAnotherAlias);
        TestEnv env;
        addAlias(QStringLiteral("CORVTWO"), QDate(2026, 11, 30));
        TestLoginDialog form; // never shown
        if (foundOnAnotherAlias) {
            fillIn(form, QStringLiteral("adm"), QString());
            QCOMPARE(Session::current().loginDate, QDate(2026, 12, 12));
        } else {
            Database::closeAll();
            QTest::keyClicks(form.txtUserName, QStringLiteral("adm"));
        }
        form.cboAlias->setCurrentIndex(form.cboAlias->findText(QStringLiteral("CORVTWO")));
        QTest::keyClicks(form.txtPassword, QStringLiteral("admin"));
        form.logIn();

        // On failure, QVERIFY2 prints every recorded prompt joined by '|', so the message shows
        // what interrupted the login.
        QVERIFY2(env.prompts().shown.empty(), qPrintable(env.prompts().texts().join(QLatin1Char('|'))));
        QCOMPARE(form.mainWindowShown, 1);
        QCOMPARE(Session::current().alias, QStringLiteral("CORVTWO"));
        QCOMPARE(Session::current().userName, QStringLiteral("ADMIN"));
        QCOMPARE(Session::current().loginDate, QDate(2026, 11, 30));
        QCOMPARE(Session::current().toDate, QDate(2026, 11, 30));
        QCOMPARE(Database::connection(ConnectionName::Main).filePath(), SettingsFolder::databaseFile("CORVTWO"));
        QCOMPARE(countRows(QStringLiteral("select count(*) from userlog where userid=1")), 1);
    }

    // An alias that cannot be connected gives its message once for each press of Login,
    // whether the press left the alias box first or no focus event came at all.
    void aliasThatFailsGivesOneMessagePerLogin_data()
    {
        QTest::addColumn<QString>("press");
        QTest::newRow("mouse click from the alias box") << "mouse";
        QTest::newRow("shortcut from the alias box") << "shortcut";
        QTest::newRow("window never shown") << "direct";
    }

    // Each press must add exactly one prompt. A press that leaves the alias box and logIn's own
    // connection attempt must not both report the failure. When the window is shown, focus returns
    // to the alias box after each failure. A connection failure never counts as a wrong password.
    void aliasThatFailsGivesOneMessagePerLogin()
    {
        QFETCH(QString, press);
        TestEnv env;
        TestLoginDialog form;
        form.cboAlias->addItem(QStringLiteral("CORVNONE"));
        form.cboAlias->setCurrentText(QStringLiteral("CORVNONE"));
        form.txtUserName->setText(QStringLiteral("ADMIN"));
        form.txtPassword->setText(QStringLiteral("ADMIN"));
        if (press != "direct") {
            form.show();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            form.cboAlias->setFocus();
        }
        for (int login = 1; login <= 2; ++login) {
            if (press == "mouse")
                QTest::mouseClick(form.btnLogin, Qt::LeftButton);
            else if (press == "shortcut")
                form.btnLogin->click(); // as its shortcut clicks it: the focus stays in the box
            else
                form.logIn();
            // After press 1 one prompt is recorded, and after press 2 two, so each press added
            // exactly one.
            QCOMPARE(env.prompts().shown.size(), size_t(login));
            QVERIFY(env.prompts().last().startsWith(QStringLiteral("Connection Failed!!!")));
            if (press != "direct")
                QTRY_VERIFY(form.cboAlias->hasFocus());
        }
        QCOMPARE(form.mainWindowShown, 0);
        QCOMPARE(form.failedAttempts(), 0);
    }

    // With a row already stored at serial 41, the new login takes the highest stored serial plus
    // one: 42.
    void loginNumberFollowsTheHighestStored()
    {
        TestEnv env;
        TestLoginDialog form;
        LogLogin(ConnectionName::Main, 41, 1);
        fillIn(form, QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
        form.logIn();
        QCOMPARE(Session::current().logSno, 42);
    }

    // Dropping userlog after the user has been found makes only the log write fail. The dialog
    // then stays visible with an error prompt, and the main window is not shown.
    void failedLoginLogShowsTheFormAgain()
    {
        TestEnv env;
        TestLoginDialog form;
        form.show();
        fillIn(form, QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
        execSql(QStringLiteral("drop table userlog"));
        form.logIn();
        QCOMPARE(form.mainWindowShown, 0);
        QVERIFY(form.isVisible());
        QCOMPARE(env.prompts().shown.back().kind, QStringLiteral("error"));
    }

    // An empty VAT value stops the login before the wrong password is counted. The dialog stays
    // open, and the message names VAT.
    void badVatStopsTheLoginWithoutCountingAnAttempt()
    {
        TestEnv env;
        TestLoginDialog form;
        form.show();
        execSql(QStringLiteral("update config set value='' where item='VAT'"));
        fillIn(form, QStringLiteral("ADMIN"), QStringLiteral("wrong"));
        form.logIn();
        QCOMPARE(form.failedAttempts(), 0);
        QVERIFY(form.isVisible());
        QVERIFY(env.prompts().last().contains(QStringLiteral("VAT")));
    }

    // The failure count belongs to the dialog, not to the user: two ADMIN failures and one CLERK
    // failure add up to three. The first two failures are silent and clear the password box. The
    // third shows "Invalid Password" once, then finishes and hides the dialog without writing a
    // log row.
    void thirdWrongPasswordEndsTheProgram()
    {
        TestEnv env;
        addUser(2, QStringLiteral("CLERK"), ScramblePassword(QStringLiteral("CLERK")));
        TestLoginDialog form;
        form.show();
        QSignalSpy ended(&form, &QDialog::finished);
        form.connectAlias();
        const QStringList users{"ADMIN", "ADMIN", "CLERK"}; // the count goes on across user names
        for (int attempt = 1; attempt <= 3; ++attempt) {
            form.txtUserName->setText(users[attempt - 1]);
            form.txtPassword->setText(QStringLiteral("guess"));
            form.logIn();
            QCOMPARE(form.failedAttempts(), attempt);
            if (attempt < 3) {
                QVERIFY(env.prompts().shown.empty()); // no message before the third
                QVERIFY(form.txtPassword->text().isEmpty());
                QVERIFY(form.isVisible());
                QCOMPARE(ended.count(), 0);
            }
        }
        QCOMPARE(env.prompts().texts(), QStringList{"Invalid Password"});
        QCOMPARE(ended.count(), 1);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.mainWindowShown, 0);
        QCOMPARE(countRows(QStringLiteral("select count(*) as n from userlog")), 0);
    }

    // The status is read at login: a deactivated user is refused whatever the password,
    // and the refusal is no failed attempt.
    void deactivatedUserIsRefused_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("right password") << "CLERK";
        QTest::newRow("wrong password") << "guess";
    }
    // The refusal message names the stored user name, clears the password box and writes no log
    // row. The same dialog then logs in once the status is set back to Active, so the refusal
    // leaves no state behind.
    void deactivatedUserIsRefused()
    {
        QFETCH(QString, password);
        TestEnv env;
        addUser(2, QStringLiteral("CLERK"), ScramblePassword(QStringLiteral("CLERK")));
        execSql(QStringLiteral("update userlist set status='Deactive' where userid=2"));
        TestLoginDialog form;
        form.show();
        fillIn(form, QStringLiteral("clerk"), password);
        form.logIn();
        QCOMPARE(env.prompts().texts(), QStringList{"The user CLERK is deactivated and cannot log in."});
        QCOMPARE(form.failedAttempts(), 0);
        QVERIFY(form.isVisible());
        QVERIFY(form.txtPassword->text().isEmpty());
        QCOMPARE(form.mainWindowShown, 0);
        QCOMPARE(countRows(QStringLiteral("select count(*) as n from userlog")), 0);

        execSql(QStringLiteral("update userlist set status='Active' where userid=2"));
        fillIn(form, QStringLiteral("clerk"), QStringLiteral("CLERK"));
        form.logIn();
        QCOMPARE(form.mainWindowShown, 1);
    }

    // logIn with a name that matches no user shows nothing and counts no attempt.
    void unknownUserAtLoginDoesNothing()
    {
        TestEnv env;
        TestLoginDialog form;
        form.connectAlias();
        form.txtUserName->setText(QStringLiteral("nobody"));
        form.logIn();
        QCOMPARE(form.failedAttempts(), 0);
        QVERIFY(env.prompts().shown.empty());
    }

    // A stored password that the login cannot read counts as one failed attempt and shows one
    // message, and the dialog stays open.
    void damagedStoredPasswordIsAFailedAttemptWithAMessage()
    {
        TestEnv env;
        execSql(QStringLiteral("update userlist set PASSWORD='246,2x3,' where USERID=1"));
        TestLoginDialog form;
        form.show();
        fillIn(form, QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
        form.logIn();
        QVERIFY(form.isVisible());
        QCOMPARE(form.failedAttempts(), 1);
        QCOMPARE(env.prompts().shown.size(), size_t(1));
        QVERIFY(env.prompts().last().contains(QStringLiteral("cannot be read")));
        QCOMPARE(form.mainWindowShown, 0);
    }

    // Return moves focus from the alias box to the user-name box, then to the password box, and in
    // the password box it logs in. The user-name box has a yellow background while it has focus
    // and turns white once left. Leaving it completes "adm" to ADMIN.
    void enterKeysWalkThroughTheForm()
    {
        TestEnv env;
        TestLoginDialog form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.cboAlias->setFocus();
        QTest::keyClick(form.cboAlias, Qt::Key_Return);
        QTRY_VERIFY(form.txtUserName->hasFocus());
        QCOMPARE(form.txtUserName->palette().color(QPalette::Base), QColor(255, 255, 0));
        QTest::keyClicks(form.txtUserName, QStringLiteral("adm"));
        QTest::keyClick(form.txtUserName, Qt::Key_Return);
        QTRY_VERIFY(form.txtPassword->hasFocus());
        QCOMPARE(form.txtUserName->text(), QStringLiteral("ADMIN"));
        QCOMPARE(form.txtUserName->palette().color(QPalette::Base), QColor(255, 255, 255));
        QTest::keyClicks(form.txtPassword, QStringLiteral("admin"));
        QTest::keyClick(form.txtPassword, Qt::Key_Return);
        QCOMPARE(form.mainWindowShown, 1);
    }

    // click() does not take focus, so the user-name box never receives a focus-out event. logIn
    // must still complete the name itself and set the login date, which was cleared first to show
    // that it is set again.
    void loginByItsShortcutLeavesTheUserNameBoxFirst()
    {
        TestEnv env;
        TestLoginDialog form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.connectAlias();
        Session::current().loginDate = QDate();
        form.txtUserName->setFocus();
        QTest::keyClicks(form.txtUserName, QStringLiteral("adm"));
        form.txtPassword->setText(QStringLiteral("ADMIN"));
        form.btnLogin->click(); // as its shortcut clicks it: the focus stays in the box
        QCOMPARE(form.mainWindowShown, 1);
        QCOMPARE(form.txtUserName->text(), QStringLiteral("ADMIN"));
        QCOMPARE(Session::current().loginDate, QDate(2026, 12, 12));
    }

    // A mouse click on Cancel finishes the dialog exactly once.
    void cancelEndsTheProgram()
    {
        TestEnv env;
        TestLoginDialog form;
        form.show();
        QSignalSpy ended(&form, &QDialog::finished);
        QTest::mouseClick(form.btnCancel, Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
    }

    // Going from a box to Cancel runs no step of the box: an alias that cannot be
    // connected, or an unknown name, never holds the program open.
    void cancelFromABoxRunsNoStep_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("alias box with an alias that fails") << "cboAlias";
        QTest::newRow("user-name box with an unknown name") << "txtUserName";
    }

    // findChild looks the box up by object name, so each row's name must match the widget's object
    // name. The failing alias and the unknown name are entered only after the box has focus, so
    // clicking Cancel is the first thing that could run the box's step.
    void cancelFromABoxRunsNoStep()
    {
        QFETCH(QString, box);
        TestEnv env;
        TestLoginDialog form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.findChild<QWidget *>(box)->setFocus();
        form.cboAlias->addItem(QStringLiteral("CORVNONE"));
        form.cboAlias->setCurrentText(QStringLiteral("CORVNONE"));
        form.txtUserName->setText(QStringLiteral("nobody"));
        QSignalSpy ended(&form, &QDialog::finished);
        QTest::mouseClick(form.btnCancel, Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QVERIFY(env.prompts().shown.empty());
        QCOMPARE(form.txtUserName->text(), QStringLiteral("nobody"));
    }

    // The star echo comes from the program style, so InstallProgramStyle runs before the dialog is
    // made. Five typed characters show as five stars.
    void passwordShowsStars()
    {
        TestEnv env;
        InstallProgramStyle();
        TestLoginDialog form;
        QTest::keyClicks(form.txtPassword, QStringLiteral("admin"));
        QCOMPARE(form.txtPassword->displayText(), QStringLiteral("*****"));
    }

    // Each row string is split at its blank into a StartDate and a prefix. A prefix that matches
    // exactly selects its own row; otherwise, including "b" against B, the first row is used. For
    // B, the last row, no following start exists, so the fiscal end is the fiscal start minus one
    // day. An empty table leaves every bound at the zero date.
    void fiscalBounds_data()
    {
        QTest::addColumn<QStringList>("rows"); // "start prefix"
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("start"); // BS, or "" for the zero date
        QTest::addColumn<QString>("next");  // BS start of the following year; "" = FiscalEnd is FiscalStart - 1
        const QStringList ab{"2065/04/01 A", "2066/04/01 B"};
        QTest::newRow("A of A and B") << ab << "A"
                                      << "2065/04/01"
                                      << "2065/04/01"
                                      << "2066/04/01";
        QTest::newRow("last row") << ab << "B"
                                  << "2065/04/01"
                                  << "2066/04/01"
                                  << "";
        QTest::newRow("no such prefix takes the first row") << ab << "C"
                                                            << "2065/04/01"
                                                            << "2065/04/01"
                                                            << "2066/04/01";
        QTest::newRow("prefix compares exactly") << ab << "b"
                                                 << "2065/04/01"
                                                 << "2065/04/01"
                                                 << "2066/04/01";
        QTest::newRow("empty table") << QStringList() << "A"
                                     << ""
                                     << ""
                                     << "";
    }

    // The rows replace the FiscalYr contents and the PREFIX config before loadFiscalYear runs.
    // Expected AD dates are computed with BsToAdDate, so the test checks the choice of row and not
    // the calendar conversion.
    void fiscalBounds()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, prefix);
        QFETCH(QString, first);
        QFETCH(QString, start);
        QFETCH(QString, next);
        TestEnv env;
        execSql(QStringLiteral("delete from FiscalYr"));
        for (const QString &row : rows) {
            Query q;
            q.add(QStringLiteral("insert into FiscalYr (StartDate, prefix) values (:s, :p)"));
            q.bind(QStringLiteral("s"), row.section(QLatin1Char(' '), 0, 0));
            q.bind(QStringLiteral("p"), row.section(QLatin1Char(' '), 1, 1));
            q.exec();
        }
        Query q;
        q.add(QStringLiteral("update config set value=:p where item='PREFIX'"));
        q.bind(QStringLiteral("p"), prefix);
        q.exec();

        Session::current().loadFiscalYear();
        const QDate zero(1899, 12, 30);
        const QDate fiscalStart = start.isEmpty() ? zero : BsToAdDate(start);
        QCOMPARE(Session::current().firstFiscalStart, first.isEmpty() ? zero : BsToAdDate(first));
        QCOMPARE(Session::current().fiscalStart, fiscalStart);
        QCOMPARE(Session::current().fiscalEnd, next.isEmpty() ? fiscalStart.addDays(-1) : BsToAdDate(next).addDays(-1));
        // Without a following year the end falls before the start, so CheckFiscalPeriod rejects
        // even the period's own start.
        if (next.isEmpty())
            QVERIFY(!CheckFiscalPeriod(fiscalStart));
    }

    // The comparison is case-sensitive. "yyyy/mm/dd" differs from the wanted "yyyy/MM/dd", so the
    // format is written, "intl" is broadcast once and the call returns true. A second call finds
    // the format already set and returns false without broadcasting.
    void shortDateFormatIsForced()
    {
        TestEnv env;
        // Counts the broadcasts made so far, so that only the ones this test causes are checked.
        const auto broadcasts = RegionalSettings::broadcasts().size();
        RegionalSettings::setShortDateFormat(QStringLiteral("yyyy/mm/dd"));
        QVERIFY(ForceShortDateFormat()); // lower case differs
        QCOMPARE(RegionalSettings::shortDateFormat(), QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(RegionalSettings::broadcasts().size(), broadcasts + 1);
        QCOMPARE(RegionalSettings::broadcasts().last(), QStringLiteral("intl"));
        QVERIFY(!ForceShortDateFormat()); // already set: no broadcast
        QCOMPARE(RegionalSettings::broadcasts().size(), broadcasts + 1);
    }
};

// Creates the application object and runs the slots; the moc include supplies the Q_OBJECT code
// for TestLogin.
QTEST_MAIN(TestLogin)
#include "tst_login.moc"
