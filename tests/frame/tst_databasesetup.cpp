/*
 * Checks that a new database gets its calendar, seed rows and fiscal years, that AD and BS dates
 * convert both ways for known days, and that rerunning the calendar load rewrites only years that
 * differ from the table. Each test builds a TestEnv, then reads the shared fiscal globals or
 * queries the database directly. The last test times a fresh creation and expects a second
 * creation at the same path to throw DbError.
 */
#include "TestEnv.h"
#include "frame/DatabaseSetup.h"
#include "frame/login.h"
#include "platform/Database.h"

#include <QElapsedTimer>
#include <QtTest>

class TestDatabaseSetup : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs an AD date with the BS text it must convert to. The rows straddle the
    // 2066/2067 new year and reach the last published day and the 2084/85 fiscal start.
    void calendarMapsKnownDays_data()
    {
        QTest::addColumn<QDate>("ad");
        QTest::addColumn<QString>("bs");
        QTest::newRow("anchor") << QDate(1943, 4, 14) << "2000/01/01";
        QTest::newRow("last of 2066") << QDate(2010, 4, 13) << "2066/12/31";
        QTest::newRow("new year 2067") << QDate(2010, 4, 14) << "2067/01/01";
        QTest::newRow("2073/10/29") << QDate(2017, 2, 11) << "2073/10/29";
        QTest::newRow("2073/12/15") << QDate(2017, 3, 28) << "2073/12/15";
        QTest::newRow("today") << QDate(2026, 12, 12) << "2083/08/26";
        QTest::newRow("last published") << QDate(2027, 4, 13) << "2083/12/30";
        QTest::newRow("fiscal 2084/85") << QDate(2027, 7, 17) << "2084/04/01";
    }
    void calendarMapsKnownDays()
    {
        // Being a function-local static, this environment is built on the first row and kept for
        // all the others.
        static TestEnv env;
        QFETCH(QDate, ad);
        QFETCH(QString, bs);
        // Both directions are checked, so a row fails if either lookup is off.
        QCOMPARE(AdToBsDate(ad), bs);
        QCOMPARE(BsToAdDate(bs), ad);
    }

    void newDatabaseHoldsSeedAndFiscalYears()
    {
        TestEnv env(true);
        Query q;
        // One row of subqueries, so a single open() reads every count at once.
        q.add("select (select count(*) from calendar) as days, (select count(*) from firms) as firms,");
        q.add(" (select count(distinct firmtype) from firms) as types, (select count(*) from menusys) as menus,");
        q.add(" (select value from config where item='CURRENT_DATE') as today,");
        q.add(" (select count(*) from roomrack) as rooms");
        q.open();
        QVERIFY(q.integer("days") > 31000);
        QCOMPARE(q.integer("firms"), 26);
        QCOMPARE(q.integer("types"), 26);
        QCOMPARE(q.integer("menus"), 50);
        QCOMPARE(q.str("today"), QString("2026/12/12"));
        QVERIFY(q.integer("rooms") > 0);
        // The fiscal globals hold the year that contains the creation date 2026/12/12 (BS
        // 2083/08/26), so that year runs from 2083/04/01.
        QCOMPARE(FiscalPrefix, QString("A"));
        QCOMPARE(FiscalStart, QDate(2026, 7, 17));  // 2083/04/01
        QCOMPARE(FiscalEnd, QDate(2027, 7, 16));    // the day before 2084/04/01
        QCOMPARE(FromDate, QDate(2026, 11, 17));    // 2083/08/01
        QCOMPARE(FirmType, QString("H"));
    }

    void fiscalYearsFollowTheInstallDate()
    {
        // BS 2083/11 is still before 2084/04/01, so the install date falls in the year that starts
        // on 2083/04/01. Its FiscalYr row is named "2083/084".
        TestEnv env(false, QDate(2027, 3, 1)); // BS 2083/11: still fiscal year 2083/84
        QCOMPARE(FiscalStart, QDate(2026, 7, 17));
        Query q;
        q.add("select fiscalyear from FiscalYr where prefix='A'");
        q.open();
        QCOMPARE(q.str("fiscalyear"), QString("2083/084"));
    }

    void rerunReplacesChangedYearsOnly()
    {
        TestEnv env;
        Connection &c = Database::connection("dCorvane");
        // On a database that was just loaded, nothing differs from the table, so the call reports
        // 0.
        QCOMPARE(DatabaseSetup::loadCalendar(c), 0);
        // A stored provisional year that differs from the table is written again.
        c.execute("delete from calendar where bs_date like '2085/%'");
        // The single planted row no longer matches the table, so the whole year is written again
        // and the count is at least 365, not 1.
        c.execute("insert into calendar values ('2028/04/13', '2085/01/01')");
        QVERIFY(DatabaseSetup::loadCalendar(c) >= 365);
        // The year before the rewritten one still converts as the table says.
        QCOMPARE(AdToBsDate(QDate(2027, 7, 17)), QString("2084/04/01"));
        // A second run after the repair again finds nothing to write.
        QCOMPARE(DatabaseSetup::loadCalendar(c), 0);
    }

    void creationIsQuick()
    {
        TestEnv env;
        QElapsedTimer t;
        t.start();
        DatabaseSetup::createDatabase(env.home() + "/quick.db", false, QDate(2026, 12, 12));
        // On failure the message shows the elapsed milliseconds.
        QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
        // The file created just above exists, so creating it again must throw.
        QVERIFY_THROWS_EXCEPTION(DbError, DatabaseSetup::createDatabase(env.home() + "/quick.db", false, QDate(2026, 12, 12)));
    }
};

// Nothing here shows a widget, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestDatabaseSetup)
#include "tst_databasesetup.moc"
