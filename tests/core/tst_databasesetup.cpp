/*
 * Tests database creation and upgrading against a fresh TestEnv. It checks calendar conversion
 * both ways, the seed rows and the session's fiscal year after login, and calendar reloads that
 * rewrite only changed years. It also checks that creation refuses an install date whose next
 * fiscal year is missing from the calendar, and asks SQLite's query planner which index each list
 * statement uses. The remaining tests reopen a database made to look like an earlier build and
 * check creation time. The anonymous helpers snapshot indexes, table contents and SQLite's
 * data_version, so the tests can prove an open changed only what it had to.
 */
#include "TestEnv.h"
#include "core/DatabaseSetup.h"
#include "core/Lookups.h"
#include "core/Session.h"
#include "frame/LoginConnections.h"
#include "platform/Database.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// name: definition of every index the database holds.
QMap<QString, QString> indexes()
{
    Query q;
    // Indexes with a null sql column are the ones SQLite makes by itself for keys and unique
    // constraints, so only indexes created by statements are compared.
    q.add("select name, sql from sqlite_master where type='index' and sql is not null");
    QMap<QString, QString> found;
    for (q.open(); !q.eof(); q.next())
        found.insert(q.str("name"), q.str("sql"));
    return found;
}

// Every row of every table, the flag of the item editor aside.
QString contents()
{
    Query tables;
    // Ordered by name and, below, by rowid, so two snapshots of unchanged data compare equal as
    // strings.
    tables.add("select name from sqlite_master where type='table' and name not like 'sqlite%' order by name");
    QStringList rows;
    for (tables.open(); !tables.eof(); tables.next()) {
        const QString table = tables.str("name");
        Query q;
        // config is read without its edited column, which the upgrade is expected to change. Every
        // other table is read with all columns.
        q.add(table == "config" ? QString("select sn, item, value, description from config order by sn")
                                : "select * from " + table + " order by rowid");
        for (q.open(); !q.eof(); q.next()) {
            QStringList values{table};
            for (int i = 0; i < q.columnCount(); ++i)
                values << q.value(i).toString();
            // One line per row, such as "table|v1|v2".
            rows << values.join('|');
        }
    }
    return rows.join('\n');
}

int dataVersion(Connection &c)
{
    Query q(c);
    // data_version changes when another connection commits to the file. Read on a separate
    // watcher, it shows whether the login's open wrote anything.
    q.add("PRAGMA data_version");
    q.open();
    return q.value(0).toInt();
}

} // namespace

class TestDatabaseSetup : public QObject {
    Q_OBJECT

private slots:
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
        // The static environment is built on the first data row and reused by the rest, since the
        // conversions only read the calendar table.
        static TestEnv env;
        QFETCH(QDate, ad);
        QFETCH(QString, bs);
        QCOMPARE(AdToBsDate(ad), bs);
        // Both directions are checked, so the mapping round-trips for each known day.
        QCOMPARE(BsToAdDate(bs), ad);
    }

    void newDatabaseHoldsSeedAndFiscalYears()
    {
        TestEnv env(true);
        Query q;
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
        // The seed includes room rows, though the exact count is not fixed here.
        QVERIFY(q.integer("rooms") > 0);
        QCOMPARE(Session::current().fiscalPrefix, QString("A"));
        QCOMPARE(Session::current().fiscalStart, QDate(2026, 7, 17)); // 2083/04/01
        QCOMPARE(Session::current().fiscalEnd, QDate(2027, 7, 16));   // the day before 2084/04/01
        QCOMPARE(Session::current().fromDate, QDate(2026, 11, 17));   // 2083/08/01
        QCOMPARE(Session::current().firmType, QString("H"));
    }

    void fiscalYearsFollowTheInstallDate()
    {
        TestEnv env(false, QDate(2027, 3, 1)); // BS 2083/11: still fiscal year 2083/84
        QCOMPARE(Session::current().fiscalStart, QDate(2026, 7, 17));
        Query q;
        q.add("select fiscalyear from FiscalYr where prefix='A'");
        q.open();
        // The fiscal year label is stored as "2083/084", with the second year in three digits.
        QCOMPARE(q.str("fiscalyear"), QString("2083/084"));
    }

    void rerunReplacesChangedYearsOnly()
    {
        TestEnv env;
        // The connection is fetched by name so loadCalendar can be called directly on it.
        Connection &c = Database::connection("dCorvane");
        // loadCalendar returns the number of rows it wrote. A fresh database already matches the
        // built-in table, so it writes 0.
        QCOMPARE(DatabaseSetup::loadCalendar(c), 0);
        // A stored provisional year that differs from the table is written again.
        c.execute("delete from calendar where bs_date like '2085/%'");
        // Year 2085 is replaced by a single day mapped to a different AD date, so the stored year
        // no longer matches the table.
        c.execute("insert into calendar values ('2028/04/13', '2085/01/01')");
        // The whole year is written again, at least 365 rows.
        QVERIFY(DatabaseSetup::loadCalendar(c) >= 365);
        // A day of the neighbouring year, 2084, still converts as before.
        QCOMPARE(AdToBsDate(QDate(2027, 7, 17)), QString("2084/04/01"));
        // A second reload right after the first finds nothing to change.
        QCOMPARE(DatabaseSetup::loadCalendar(c), 0);

        // A day moved from one month to the next keeps the year's length, first and last day.
        const QString moved = AdToBsDate(BsToAdDate("2085/01/31"));
        // Confirms that 2085/01/31 exists before it is moved.
        QCOMPARE(moved, QString("2085/01/31"));
        // The day is renamed to day 00 of the next month. The year keeps its row count and its
        // first and last day, so only a row-by-row comparison can catch the change.
        c.execute("update calendar set bs_date='2085/02/00' where bs_date='2085/01/31'");
        QVERIFY(DatabaseSetup::loadCalendar(c) >= 365);
        QCOMPARE(AdToBsDate(BsToAdDate("2085/01/31")), QString("2085/01/31"));
        // After the reload, the invalid name "2085/02/00" is no longer a valid date.
        QVERIFY(!IsValidBsDate("2085/02/00"));
        QCOMPARE(DatabaseSetup::loadCalendar(c), 0);
    }

    void installDateNeedsTheNextFiscalYearInTheCalendar()
    {
        TestEnv env;
        const QString file = env.home() + "/late.db";
        // BS 2086/08: its fiscal year ends the day before 2087/04/01, which the calendar lacks.
        QVERIFY_THROWS_EXCEPTION(DbError, DatabaseSetup::createDatabase(file, false, QDate(2029, 12, 1)));
        // A refused create leaves no file behind.
        QVERIFY(!QFile::exists(file));
        // An install date in BS 2086/03 falls in fiscal year 2085/86, whose successor is in the
        // calendar, so the create succeeds.
        DatabaseSetup::createDatabase(file, false, QDate(2029, 7, 1)); // BS 2086/03: year 2085/86
    }

    // The list and report statements seek through an index instead of reading a whole table.
    void listQueriesUseIndexes_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("index");
        QTest::newRow("check number") << "select max(inv_no) from posbook where printed=0 and firm=1 and fy='A'"
                                      << "posbook_doc";
        QTest::newRow("check-out number") << "select max(chkoutid) from checkout where firm=1 and fy='A'"
                                          << "checkout_doc";
        QTest::newRow("receipt number") << "select max(r_no) from receipt where firm=1 and fy='A'"
                                        << "receipt_doc";
        QTest::newRow("room change number") << "select max(inv_no) from roomrec where firm=1 and fy='A'"
                                            << "roomrec_doc";
        QTest::newRow("check lines of a bill") << "select * from pdetail a where a.inv_no='AHSP0000001'"
                                               << "pdetail_inv_no";
        QTest::newRow("lines of a day") << "select a.kot from pdetail a where a.orddate='2026/12/12' group by a.kot"
                                        << "pdetail_orddate";
        QTest::newRow("checks of a period")
            << "select * from posbook a where a.printed=1 and a.ddate>='2026/12/01' and a.ddate<='2026/12/12'"
            << "posbook_ddate";
        QTest::newRow("receipts of a period")
            << "select * from receipt a where a.ddate>='2026/12/01' and a.ddate<='2026/12/12'"
            << "receipt_ddate";
        QTest::newRow("arrivals of a period")
            << "select * from inhouse a where a.arrdate>='2026/12/01' and a.arrdate<='2026/12/12'"
            << "inhouse_arrdate";
        QTest::newRow("departures of a period")
            << "select * from checkout a where a.depdate>='2026/12/01' and a.depdate<='2026/12/12'"
            << "checkout_depdate";
        QTest::newRow("open checks") << "select a.inv_no from posbook a where a.settled=0 order by a.tblno"
                                     << "posbook_settled";
        QTest::newRow("in-house stays") << "select a.chkinid from inhouse a where a.checkout=0 order by a.roomno"
                                        << "inhouse_checkout";
        QTest::newRow("checks of a guest") << "select * from posbook where guestid=101"
                                           << "posbook_guestid";
        QTest::newRow("checks of a room") << "select * from posbook where roomno=101"
                                          << "posbook_roomno";
        QTest::newRow("checks of a source") << "select * from posbook where sourceid=101"
                                            << "posbook_sourceid";
        QTest::newRow("stays of a guest") << "select * from inhouse where guestid=101"
                                          << "inhouse_guestid";
        QTest::newRow("stays of a source") << "select * from inhouse where sourceid=101"
                                           << "inhouse_sourceid";
    }
    void listQueriesUseIndexes()
    {
        QFETCH(QString, sql);
        QFETCH(QString, index);
        // One static environment serves every row, because only the schema matters for the plan.
        static TestEnv env;
        Query q;
        // Each row of "explain query plan" has a detail column. "INDEX name" matches both "USING
        // INDEX" and "USING COVERING INDEX".
        q.add("explain query plan " + sql);
        q.open();
        QStringList plan;
        for (; !q.eof(); q.next())
            plan << q.str("detail");
        QVERIFY2(plan.join('\n').contains("INDEX " + index), qPrintable(plan.join('\n')));
    }

    // A database of an earlier build: two indexes as they were defined then, four not there
    // yet, and ADDRESS not offered in the item editor. Opening it as the login does gives it
    // what a new database has, without touching a row; opening it again writes nothing.
    void openingBringsAnEarlierDatabaseUpToDate()
    {
        TestEnv env(true);
        const QMap<QString, QString> wanted = indexes();
        // Drops the six indexes. Two of them are then created again with only one column, as the
        // earlier build had them.
        for (const char *index : {"posbook_open", "posbook_settled", "pdetail_kot_number", "pdetail_kot_date",
                                  "posbook_guestid", "posbook_sourceid"})
            execSql(QString("drop index ") + index);
        execSql("create index posbook_guestid on posbook (guestid)");
        execSql("create index posbook_sourceid on posbook (sourceid)");
        // With edited=0, ADDRESS is no longer offered in the item editor.
        execSql("update config set edited=0 where item='ADDRESS'");
        const QString data = contents();
        // All connections are closed so OpenMainConnection opens the file the way the login does.
        Database::closeAll();

        // The watcher is read-only and separate, so its data_version moves only when another
        // connection commits.
        Connection &watcher = Database::open("watcher", env.databaseFile(), Connection::Access::ReadOnly);
        const int unopened = dataVersion(watcher);
        QVERIFY(OpenMainConnection(TestEnv::alias()));
        // After the upgrade, index names and definitions equal the fresh database's.
        QCOMPARE(indexes(), wanted);
        QCOMPARE(countRows("select edited from config where item='ADDRESS'"), 1);
        // Apart from the edited flag, every row is as it was before the open.
        QCOMPARE(contents(), data);
        const int upgraded = dataVersion(watcher);
        QVERIFY(upgraded != unopened);

        // A second open of an up-to-date file must commit nothing, so data_version stays put.
        QVERIFY(OpenMainConnection(TestEnv::alias()));
        QCOMPARE(dataVersion(watcher), upgraded);
        QVERIFY(env.prompts().shown.empty());
    }

    // An index the file's rows cannot take is left out; the database still opens and gets
    // the others.
    void indexTheRowsRefuseIsLeftOut()
    {
        TestEnv env;
        execSql("drop index userlist_username");
        execSql("drop index pdetail_kot_date");
        // A second user named ADMIN makes an index on username that refuses duplicates impossible
        // to rebuild.
        execSql("insert into userlist (USERID, loginid, USERNAME, PASSWORD) values (2, 'ADMIN2', 'ADMIN', '')");
        Database::closeAll();
        QVERIFY(OpenMainConnection(TestEnv::alias()));
        QVERIFY(env.prompts().shown.empty());
        // pdetail_kot_date is still created after the other index fails.
        QVERIFY(indexes().contains("pdetail_kot_date"));
        QVERIFY(!indexes().contains("userlist_username"));
        // Both rows survive; the upgrade deletes nothing to make room for the index.
        QCOMPARE(countRows("select count(*) from userlist where username='ADMIN'"), 2);
    }

    void creationIsQuick()
    {
        TestEnv env;
        QElapsedTimer t;
        t.start();
        DatabaseSetup::createDatabase(env.home() + "/quick.db", false, QDate(2026, 12, 12));
        // Creation must finish within two seconds; the elapsed time is printed on failure.
        QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
        // Creating over an existing file throws DbError instead of overwriting it.
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 DatabaseSetup::createDatabase(env.home() + "/quick.db", false, QDate(2026, 12, 12)));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseSetup)
#include "tst_databasesetup.moc"
