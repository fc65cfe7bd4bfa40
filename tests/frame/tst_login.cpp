// The login form "Security Check": connecting to the alias, finding the user, the
// password and its attempts, the login log and the state the login loads.

#include "TestEnv.h"

#include "frame/Corvane_DM.h"
#include "frame/MyFunction.h"
#include "frame/Startup.h"
#include "frame/login.h"
#include "platform/Database.h"
#include "platform/Registry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The login form with the main window replaced by a counter.
class LoginForm : public TLoginfrm {
public:
    int mainWindowShown = 0;

protected:
    void ShowMainWindow() override { ++mainWindowShown; }
};

void exec(const QString &sql)
{
    Query q;
    q.add(sql);
    q.exec();
}

int count(const QString &sql)
{
    Query q;
    q.add(sql);
    q.open();
    return q.integer(QStringLiteral("n"));
}

void addUser(int id, const QString &name, const QString &password)
{
    Query q;
    q.add(QStringLiteral("insert into userlist (USERID, loginid, USERNAME, PASSWORD) values (:id, :name, :name, :pw)"));
    q.bind(QStringLiteral("id"), id).bind(QStringLiteral("name"), name).bind(QStringLiteral("pw"), password);
    q.exec();
}

// Leaves the alias box and the user-name box as a user would, then types the password.
void fillIn(LoginForm &form, const QString &user, const QString &password)
{
    form.ComboBox1Exit();
    form.edtUserName->setText(user);
    form.edtUserNameExit();
    form.Edit1->setText(password);
}

} // namespace

class TestLogin : public QObject {
    Q_OBJECT

private slots:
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

    void passwordComparison_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("mixed case typed in capitals") << "Secret"
                                                      << "SECRET" << true;
        QTest::newRow("lower case typed") << "ADMIN"
                                          << "admin" << true;
        QTest::newRow("accented letters keep their case")
            << QString::fromUtf8("caf\u00e9") << QString::fromUtf8("CAF\u00c9") << false;
        QTest::newRow("blanks are not trimmed") << "ADMIN"
                                                << "ADMIN " << false;
        QTest::newRow("empty stored password") << ""
                                               << "" << true;
    }

    void passwordComparison()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        QCOMPARE(LoginPasswordMatches(typed, ScramblePassword(stored)), matches);
    }

    void seedPasswordIsAdmin()
    {
        QCOMPARE(ScramblePassword(QStringLiteral("ADMIN")), QStringLiteral("246,243,250,254,249,"));
        QCOMPARE(UnscramblePassword(QStringLiteral("246,243,250,254,249,")), QStringLiteral("ADMIN"));
    }

    void leavingTheAliasBoxConnectsAndShowsTheBusinessDate()
    {
        TestEnv env;
        TDM dm;
        LoginForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Security Check"));
        QCOMPARE(Loginfrm, static_cast<LoginFields *>(&form));
        QCOMPARE(form.ComboBox1->currentText(), env.alias());
        QVERIFY(!form.DateTimePicker1->isEnabled());
        exec(QStringLiteral("update config set value='2026/11/30' where item='CURRENT_DATE'"));
        Database::closeAll();
        form.ServerType.clear();

        form.ComboBox1Exit();
        QVERIFY(dm.dCorvane.connected() && dm.aCorvane.connected());
        QCOMPARE(form.ServerType, QStringLiteral("SQL"));
        QCOMPARE(form.DateTimePicker1->date(), QDate(2026, 11, 30));
        QVERIFY(QFileInfo(env.home() + QStringLiteral("/temp/CORVTEST")).isDir());
        QVERIFY(env.prompts().shown.empty());
    }

    void businessDateThatIsNoDateKeepsTheComputersDate()
    {
        TestEnv env;
        LoginForm form;
        exec(QStringLiteral("update config set value='someday' where item='CURRENT_DATE'"));
        form.ComboBox1Exit();
        QCOMPARE(form.DateTimePicker1->date(), QDate(2026, 12, 12));
        QVERIFY(env.prompts().last().contains(QStringLiteral("someday")));
    }

    void leavingTheUserNameBoxCompletesTheNameAndSetsThePeriod_data()
    {
        QTest::addColumn<QDate>("business");
        QTest::addColumn<QDate>("from");
        // 2026/12/12 is BS 2083/08/26; 2026/11/17 is BS 2083/08/01
        QTest::newRow("mid-month") << QDate(2026, 12, 12) << QDate(2026, 11, 17);
        QTest::newRow("BS day 1") << QDate(2026, 11, 17) << QDate(2026, 11, 17);
    }

    void leavingTheUserNameBoxCompletesTheNameAndSetsThePeriod()
    {
        QFETCH(QDate, business);
        QFETCH(QDate, from);
        TestEnv env;
        QCOMPARE(AdToBsDate(QDate(2026, 11, 17)).mid(8, 2), QStringLiteral("01"));
        LoginForm form;
        form.ComboBox1Exit();
        form.DateTimePicker1->setDate(business);
        form.edtUserName->setText(QStringLiteral("  adm "));
        form.edtUserNameExit();
        QCOMPARE(form.edtUserName->text(), QStringLiteral("ADMIN"));
        QCOMPARE(form.LoginDate, business);
        QCOMPARE(FromDate, from);
        QCOMPARE(ToDate, business);
        QCOMPARE(CutoffDate, business);
    }

    void businessDateWithoutCalendarDayLeavesThePeriod()
    {
        TestEnv env;
        LoginForm form;
        form.ComboBox1Exit();
        const QDate period = FromDate;
        form.DateTimePicker1->setDate(QDate(2031, 1, 1)); // past the calendar's last day
        form.edtUserName->setText(QStringLiteral("ADMIN"));
        form.edtUserNameExit();
        QCOMPARE(form.edtUserName->text(), QStringLiteral("ADMIN"));
        QCOMPARE(form.LoginDate, QDate(2031, 1, 1));
        QCOMPARE(FromDate, period);
        QCOMPARE(env.prompts().shown.back().kind, QStringLiteral("error"));
    }

    void unknownNameEmptiesTheBox()
    {
        TestEnv env;
        LoginForm form;
        form.edtUserName->setText(QStringLiteral("nobody"));
        form.edtUserNameExit();
        QVERIFY(form.edtUserName->text().isEmpty());
    }

    void goodPasswordLogsInAndShowsTheMainWindow()
    {
        TestEnv env;
        LoginForm form;
        QSignalSpy ended(&form, &QDialog::finished);
        exec(QStringLiteral("delete from userlog"));
        exec(QStringLiteral("update config set value='5.5' where item='VAT'"));
        exec(QStringLiteral("update config set value='YES ' where item='FOUR-DIGIT'"));
        exec(QStringLiteral("update pdetail set type='KOT'")); // the column is already there
        fillIn(form, QStringLiteral("admin"), QStringLiteral("admin"));
        form.UserId = 0;
        form.Button1Click();

        QCOMPARE(form.mainWindowShown, 1);
        QCOMPARE(ended.count(), 1); // the main window returned: the program ends
        QCOMPARE(form.UserId, 1);
        QCOMPARE(form.LogSno, 1); // empty userlog
        QCOMPARE(count(QStringLiteral("select count(*) as n from userlog where sno=1 and userid=1")), 1);
        QCOMPARE(VatPercent, 5.5);
        QCOMPARE(ItemServiceChargePercent, 10.0);
        QCOMPARE(form.FourDigit, QStringLiteral("YES ")); // untrimmed
        QCOMPARE(DateType, QStringLiteral("BS"));
        QCOMPARE(FiscalPrefix, QStringLiteral("A"));
        QVERIFY(env.prompts().shown.empty());
    }

    void loginNumberFollowsTheHighestStored()
    {
        TestEnv env;
        LoginForm form;
        LogLogin(QStringLiteral("dCorvane"), 41, 1);
        fillIn(form, QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
        form.Button1Click();
        QCOMPARE(form.LogSno, 42);
    }

    void failedLoginLogShowsTheFormAgain()
    {
        TestEnv env;
        LoginForm form;
        form.show();
        fillIn(form, QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
        exec(QStringLiteral("drop table userlog"));
        form.Button1Click();
        QCOMPARE(form.mainWindowShown, 0);
        QVERIFY(form.isVisible());
        QCOMPARE(env.prompts().shown.back().kind, QStringLiteral("error"));
    }

    void badVatStopsTheLoginWithoutCountingAnAttempt()
    {
        TestEnv env;
        LoginForm form;
        form.show();
        exec(QStringLiteral("update config set value='' where item='VAT'"));
        fillIn(form, QStringLiteral("ADMIN"), QStringLiteral("wrong"));
        form.Button1Click();
        QCOMPARE(LoginAttempts, 0);
        QVERIFY(form.isVisible());
        QVERIFY(env.prompts().last().contains(QStringLiteral("VAT")));
    }

    void thirdWrongPasswordEndsTheProgram()
    {
        TestEnv env;
        addUser(2, QStringLiteral("CLERK"), ScramblePassword(QStringLiteral("CLERK")));
        LoginForm form;
        form.show();
        QSignalSpy ended(&form, &QDialog::finished);
        form.ComboBox1Exit();
        const QStringList users{"ADMIN", "ADMIN", "CLERK"}; // the count goes on across user names
        for (int attempt = 1; attempt <= 3; ++attempt) {
            form.edtUserName->setText(users[attempt - 1]);
            form.Edit1->setText(QStringLiteral("guess"));
            form.Button1Click();
            QCOMPARE(LoginAttempts, attempt);
            if (attempt < 3) {
                QVERIFY(env.prompts().shown.empty()); // no message before the third
                QVERIFY(form.Edit1->text().isEmpty());
                QVERIFY(form.isVisible());
                QCOMPARE(ended.count(), 0);
            }
        }
        QCOMPARE(env.prompts().texts(), QStringList{"Invalid Password"});
        QCOMPARE(ended.count(), 1);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.mainWindowShown, 0);
        QCOMPARE(count(QStringLiteral("select count(*) as n from userlog")), 0);
    }

    void unknownUserAtLoginDoesNothing()
    {
        TestEnv env;
        LoginForm form;
        form.ComboBox1Exit();
        form.edtUserName->setText(QStringLiteral("nobody"));
        form.Button1Click();
        QCOMPARE(LoginAttempts, 0);
        QVERIFY(env.prompts().shown.empty());
    }

    void damagedStoredPasswordIsAFailedAttemptWithAMessage()
    {
        TestEnv env;
        exec(QStringLiteral("update userlist set PASSWORD='246,2x3,' where USERID=1"));
        LoginForm form;
        form.show();
        fillIn(form, QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
        form.Button1Click();
        QVERIFY(form.isVisible());
        QCOMPARE(LoginAttempts, 1);
        QCOMPARE(env.prompts().shown.size(), size_t(1));
        QVERIFY(env.prompts().last().contains(QStringLiteral("cannot be read")));
        QCOMPARE(form.mainWindowShown, 0);
    }

    void enterKeysWalkThroughTheForm()
    {
        TestEnv env;
        LoginForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.ComboBox1->setFocus();
        QTest::keyClick(form.ComboBox1, Qt::Key_Return);
        QTRY_VERIFY(form.edtUserName->hasFocus());
        QCOMPARE(form.edtUserName->palette().color(QPalette::Base), QColor(255, 255, 0));
        QTest::keyClicks(form.edtUserName, QStringLiteral("adm"));
        QTest::keyClick(form.edtUserName, Qt::Key_Return);
        QTRY_VERIFY(form.Edit1->hasFocus());
        QCOMPARE(form.edtUserName->text(), QStringLiteral("ADMIN"));
        QCOMPARE(form.edtUserName->palette().color(QPalette::Base), QColor(255, 255, 255));
        QTest::keyClicks(form.Edit1, QStringLiteral("admin"));
        QTest::keyClick(form.Edit1, Qt::Key_Return);
        QCOMPARE(form.mainWindowShown, 1);
    }

    void loginByItsShortcutLeavesTheUserNameBoxFirst()
    {
        TestEnv env;
        LoginForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.ComboBox1Exit();
        form.LoginDate = QDate();
        form.edtUserName->setFocus();
        QTest::keyClicks(form.edtUserName, QStringLiteral("adm"));
        form.Edit1->setText(QStringLiteral("ADMIN"));
        form.Button1->click(); // as its shortcut clicks it: the focus stays in the box
        QCOMPARE(form.mainWindowShown, 1);
        QCOMPARE(form.edtUserName->text(), QStringLiteral("ADMIN"));
        QCOMPARE(form.LoginDate, QDate(2026, 12, 12));
    }

    void cancelEndsTheProgram()
    {
        TestEnv env;
        LoginForm form;
        form.show();
        QSignalSpy ended(&form, &QDialog::finished);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
    }

    // Going from a box to Cancel runs no step of the box: an alias that cannot be
    // connected, or an unknown name, never holds the program open.
    void cancelFromABoxRunsNoStep_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("alias box with an alias that fails") << "ComboBox1";
        QTest::newRow("user-name box with an unknown name") << "edtUserName";
    }

    void cancelFromABoxRunsNoStep()
    {
        QFETCH(QString, box);
        TestEnv env;
        LoginForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.findChild<QWidget *>(box)->setFocus();
        form.setAliasText(QStringLiteral("CORVNONE"));
        form.edtUserName->setText(QStringLiteral("nobody"));
        QSignalSpy ended(&form, &QDialog::finished);
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QVERIFY(env.prompts().shown.empty());
        QCOMPARE(form.edtUserName->text(), QStringLiteral("nobody"));
    }

    void passwordShowsStars()
    {
        TestEnv env;
        InstallProgramStyle();
        LoginForm form;
        QTest::keyClicks(form.Edit1, QStringLiteral("admin"));
        QCOMPARE(form.Edit1->displayText(), QStringLiteral("*****"));
    }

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

    void fiscalBounds()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, prefix);
        QFETCH(QString, first);
        QFETCH(QString, start);
        QFETCH(QString, next);
        TestEnv env;
        exec(QStringLiteral("delete from FiscalYr"));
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

        LoadFiscalYear();
        const QDate zero(1899, 12, 30);
        const QDate fiscalStart = start.isEmpty() ? zero : BsToAdDate(start);
        QCOMPARE(FirstFiscalStart, first.isEmpty() ? zero : BsToAdDate(first));
        QCOMPARE(FiscalStart, fiscalStart);
        QCOMPARE(FiscalEnd, next.isEmpty() ? fiscalStart.addDays(-1) : BsToAdDate(next).addDays(-1));
        if (next.isEmpty())
            QVERIFY(!CheckFiscalPeriod(fiscalStart));
    }

    void shortDateFormatIsForced()
    {
        TestEnv env;
        const QString key = QStringLiteral("\\Control Panel\\International\\");
        const auto broadcasts = Registry::broadcasts().size();
        Registry::writeString(key, QStringLiteral("sShortDate"), QStringLiteral("yyyy/mm/dd"));
        QVERIFY(ForceShortDateFormat()); // lower case differs
        QCOMPARE(Registry::readString(key, QStringLiteral("sShortDate")), QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(Registry::broadcasts().size(), broadcasts + 1);
        QCOMPARE(Registry::broadcasts().last(), QStringLiteral("intl"));
        QVERIFY(!ForceShortDateFormat()); // already set: no broadcast
        QCOMPARE(Registry::broadcasts().size(), broadcasts + 1);
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
