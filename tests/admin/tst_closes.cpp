// The day close and the year close: what each stores, when each refuses, and that a
// successful close ends the program without the exit question.

#include "TestEnv.h"

#include "admin/AdminCommands.h"
#include "admin/DayCloseDialog.h"
#include "core/Lookups.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "frame/MainWindow.h"
#include "frame/MenuCommands.h"
#include "platform/Clock.h"
#include "platform/Database.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QString storedBusinessDate()
{
    return sqlValue(QStringLiteral("select value from config where item='CURRENT_DATE'")).toString();
}

QString storedPrefix()
{
    return sqlValue(QStringLiteral("select value from config where item='PREFIX'")).toString();
}

// The window the closes end, shown as after a login.
struct ShownWindow {
    MainWindow window;
    ShownWindow()
    {
        window.show();
        window.activate();
    }
};

// Answers the master-password prompt that opens next.
void answerMasterPassword(const QString &typed)
{
    QTimer::singleShot(0, [typed] {
        auto *box = QApplication::activeModalWidget()->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    });
}

// Logs user 1 in on login number 7 on businessDate, as the login leaves userlist and
// userlog. The database was set up on 2026/12/12, in fiscal year A, which ends on 2027/07/16.
void logInOn(const QDate &businessDate)
{
    Session::current().loginDate = businessDate;
    execSql(QStringLiteral("update userlist set logedin=1 where userid=1"));
    execSql(QStringLiteral("insert into userlog (sno, userid, indate) values (7, 1, '2027/07/17 09:00:00')"));
    Session::current().logSno = 7;
}

} // namespace

class TestCloses : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterAdminCommands(); }

    void dayCloseStoresTheNextDayAndEndsTheProgram()
    {
        TestEnv env;
        execSql(QStringLiteral("update config set value='2026/12/12' where item='CURRENT_DATE'"));
        ShownWindow shown;
        env.prompts().reset();
        DayCloseDialog form(&shown.window);
        form.show();
        QTest::mouseClick(form.btnDayClose, Qt::LeftButton);
        QCOMPARE(storedBusinessDate(), QStringLiteral("2026/12/13"));
        QCOMPARE(env.prompts().texts(), QStringList{"Day Close Complete"});
        QCOMPARE(Session::current().loginDate, QDate(2026, 12, 13));
        QCOMPARE(shown.window.findChild<QLabel *>(QStringLiteral("lblAdDate"))->text(),
                 QStringLiteral("Sunday, December 13, 2026 "));
        QVERIFY(!shown.window.isVisible());
        QVERIFY(!form.isVisible());
        // The end of a day close is not a logout.
        QVERIFY(Database::isOpen(ConnectionName::Main));
    }

    // The in-memory business date is the one advanced, also when it runs behind the computer.
    void dayCloseAdvancesTheSessionDateNotTheStoredOne()
    {
        TestEnv env(false, QDate(2026, 12, 10));
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
        execSql(QStringLiteral("update config set value='2026/12/09' where item='CURRENT_DATE'"));
        DayCloseDialog form;
        form.closeDay();
        QCOMPARE(storedBusinessDate(), QStringLiteral("2026/12/11"));
    }

    void dayCloseRefusals_data()
    {
        QTest::addColumn<QDate>("computerDate");
        QTest::addColumn<QString>("stored");    // CURRENT_DATE as another workstation left it
        QTest::addColumn<QDate>("effective");   // the business date of the run (Alt+Z may have set it)
        QTest::addColumn<bool>("calendarEnds"); // the business date is the calendar's last day
        QTest::addColumn<QString>("message");
        const QDate loginDay(2026, 12, 12); // the date the login read
        QTest::newRow("computer date behind the business date")
            << QDate(2026, 12, 11) << "2026/12/12" << loginDay << false << "Invalid Date For Day-Close Process";
        QTest::newRow("another workstation closed the day")
            << QDate(2026, 12, 13) << "2026/12/13" << loginDay << false
            << "Another workstation has already closed the day: the business date is now 2026/12/13. Please log in "
               "again.";
        QTest::newRow("effective date set before the stored one")
            << QDate(2026, 12, 13) << "2026/12/12" << QDate(2026, 12, 10) << false
            << "The effective date 2026/12/10, set with Change Effective Date (Alt+Z), is before the stored business "
               "date 2026/12/12: the day cannot be closed.";
        QTest::newRow("next day missing from the calendar")
            << QDate(2026, 12, 13) << "2026/12/12" << loginDay << true
            << "The calendar has no day 2026/12/13: the day cannot be closed.";
        QTest::newRow("no stored business date") << QDate(2026, 12, 13) << QString() << loginDay << false
                                                 << "The configuration holds no business date (CURRENT_DATE): the "
                                                    "day cannot be closed.";
    }

    void dayCloseRefusals()
    {
        QFETCH(QDate, computerDate);
        QFETCH(QString, stored);
        QFETCH(QDate, effective);
        QFETCH(bool, calendarEnds);
        QFETCH(QString, message);
        TestEnv env;
        Session::current().loginDate = effective;
        Clock::set(QDateTime(computerDate, QTime(23, 0)));
        if (stored.isNull())
            execSql(QStringLiteral("delete from config where item='CURRENT_DATE'"));
        else
            execSql(QStringLiteral("update config set value='") + stored +
                    QStringLiteral("' where item='CURRENT_DATE'"));
        if (calendarEnds)
            execSql(QStringLiteral("delete from calendar where ad_date>'2026/12/12'"));
        ShownWindow shown;
        env.prompts().reset();
        DayCloseDialog form(&shown.window);
        form.show();
        QTest::mouseClick(form.btnDayClose, Qt::LeftButton);
        QCOMPARE(env.prompts().texts(), QStringList{message});
        QCOMPARE(storedBusinessDate(), stored);
        QCOMPARE(Session::current().loginDate, effective);
        QVERIFY(shown.window.isVisible());
        QVERIFY(form.isVisible());
    }

    // Closed on the first day of the new year, set with Alt+Z while the stored business date
    // is still in the old year: the close stores its day, so that the next login's date lies
    // in the new fiscal year. A stored date beyond it is kept.
    void yearCloseAdvancesThePrefixLogsOutAndEnds_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("stored date in the old year") << "2027/07/10"
                                                     << "2027/07/17";
        QTest::newRow("stored date beyond the closing day") << "2027/07/19"
                                                            << "2027/07/19";
    }
    void yearCloseAdvancesThePrefixLogsOutAndEnds()
    {
        QFETCH(QString, stored);
        QFETCH(QString, storedAfter);
        TestEnv env;
        QCOMPARE(Session::current().fiscalEnd, QDate(2027, 7, 16));
        execSql(QStringLiteral("update config set value='") + stored + QStringLiteral("' where item='CURRENT_DATE'"));
        logInOn(QDate(2027, 7, 17));
        Clock::set(QDateTime(QDate(2027, 7, 18), QTime(9, 0))); // the log-out is stamped with the computer's day
        ShownWindow shown;
        env.prompts().reset();
        env.prompts().answers.push_back(Prompts::Yes);
        answerMasterPassword(QStringLiteral("master"));
        MenuCommands::run(MenuItem::YearClose, {&shown.window});
        QCOMPARE(env.prompts().texts(), (QStringList{"Are You Sure", "Year Closing Complete"}));
        QCOMPARE(env.prompts().shown.front().caption, QStringLiteral("Year Closing"));
        QCOMPARE(storedPrefix(), QStringLiteral("B"));
        QCOMPARE(Session::current().fiscalPrefix, QStringLiteral("B"));
        QCOMPARE(countRows(QStringLiteral("select logedin from userlist where userid=1")), 0);
        QCOMPARE(sqlValue(QStringLiteral("select OutDate from userlog where sno=7")).toString(),
                 QStringLiteral("2027/07/18"));
        QVERIFY(!shown.window.isVisible());

        // The next login: year B and the stored business date, which lies in it.
        QCOMPARE(storedBusinessDate(), storedAfter);
        env.prompts().reset();
        Session::current().loadFiscalYear();
        QCOMPARE(Session::current().fiscalStart, QDate(2027, 7, 17));
        QVERIFY(CheckFiscalPeriod(DbDate::fromText(storedBusinessDate()).date()));
        QVERIFY(env.prompts().shown.empty());
    }

    void yearCloseRefusals_data()
    {
        QTest::addColumn<QDate>("businessDate");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("dropNextYear");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("texts");
        const QString notFirstDay = QStringLiteral("Date is not the first day of the New Fiscal Year");
        QTest::newRow("wrong master password") << QDate(2027, 7, 17) << "x" << false << int(Prompts::Yes)
                                               << QStringList{"Invalid Password, Please Try Again"};
        QTest::newRow("not the first day")
            << QDate(2027, 7, 16) << "master" << false << int(Prompts::Yes) << QStringList{notFirstDay};
        QTest::newRow("next FiscalYr row missing")
            << QDate(2027, 7, 17) << "master" << true << int(Prompts::Yes)
            << QStringList{"FiscalYr has no year with the prefix \"B\": add it before closing the year."};
        QTest::newRow("answered No") << QDate(2027, 7, 17) << "master" << false << int(Prompts::No)
                                     << QStringList{"Are You Sure"};
    }

    void yearCloseRefusals()
    {
        QFETCH(QDate, businessDate);
        QFETCH(QString, password);
        QFETCH(bool, dropNextYear);
        QFETCH(int, answer);
        QFETCH(QStringList, texts);
        TestEnv env;
        logInOn(businessDate);
        if (dropNextYear) {
            // Year A then ends where the calendar says, but B has no row of its own.
            execSql(QStringLiteral("update FiscalYr set prefix='X' where prefix='B'"));
            Session::current().loadFiscalYear();
        }
        ShownWindow shown;
        env.prompts().reset();
        env.prompts().answers.push_back(Prompts::Answer(answer));
        answerMasterPassword(password);
        MenuCommands::run(MenuItem::YearClose, {&shown.window});
        QCOMPARE(env.prompts().texts(), texts);
        QCOMPARE(storedPrefix(), QStringLiteral("A"));
        QCOMPARE(Session::current().fiscalPrefix, QStringLiteral("A"));
        QCOMPARE(countRows(QStringLiteral("select logedin from userlist where userid=1")), 1);
        QVERIFY(sqlValue(QStringLiteral("select OutDate from userlog where sno=7")).isNull());
        QVERIFY(shown.window.isVisible());
    }
};

QTEST_MAIN(TestCloses)
#include "tst_closes.moc"
