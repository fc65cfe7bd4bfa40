/*
 * Exercises the Database, Connection, Query and Transaction wrappers over SQLite, including how
 * failures become DbError texts. Before each slot, init closes every connection and recreates t.db
 * with table t on connection dCorvane, so every slot starts from an empty table; Queries given no
 * connection reach this table too. Disk-full, lock and backup failures are forced with a page
 * limit, a small mounted folder, a raw sqlite3 handle holding a lock, and a process file-size
 * limit.
 */
#include "SmallDisk.h"

#include "platform/Database.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {
int count(Connection &c)
{
    Query q(c);
    q.add("select count(*) as n from t");
    q.open();
    return q.integer("n");
}

ServerAdapter &server()
{
    return Database::connection("dCorvane").server();
}

// Opens the backup as its own connection named copy; the query lives in an inner scope so it is
// gone before that connection is closed.
QStringList backupNames(const QString &file)
{
    QStringList names;
    {
        Query q(Database::open("copy", file));
        q.add("select name from t order by name");
        for (q.open(); !q.eof(); q.next())
            names << q.str("name");
    }
    Database::close("copy");
    return names;
}

// A missing or unreadable file gives an empty array.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Limits the size of every file this process writes while it lives.
class FileSizeLimit {
public:
    // Only the soft limit changes; the previous limits and the previous signal handler are kept
    // and restored by the destructor.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_previous{};
    void (*m_signal)(int) = nullptr;
};

// The text of the DbError that work raises; empty when it raises none.
QString failure(const std::function<void()> &work)
{
    try {
        work();
    } catch (const DbError &e) {
        return e.text();
    }
    return QString();
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // The folder the engine uses for temporary files, made inside the test's own directory.
    QString engineTemp() const { return dir.filePath("engine-temp"); }

private slots:
    void initTestCase()
    {
        // The lock test measures its wait against busyTimeout(), so this 300 ms setting bounds how
        // long that test takes.
        Database::setBusyTimeout(300);
        // The engine reads its temporary folder once, before the first connection opens.
        QVERIFY(QDir().mkpath(engineTemp()));
        qputenv("SQLITE_TMPDIR", engineTemp().toLocal8Bit());
    }

    void init()
    {
        // Closing every connection first releases the file, so it can be removed and created
        // empty.
        Database::closeAll();
        QFile::remove(dir.filePath("t.db"));
        Connection &c = Database::open("dCorvane", dir.filePath("t.db"));
        c.execute(
            "create table t (id integer primary key, name varchar(20) collate nocase, d date, amount numeric(12,2))");
    }
    void cleanupTestCase() { Database::closeAll(); }

    void connectionNamesIgnoreCase()
    {
        QCOMPARE(&Database::connection("DCORVANE"), &Database::connection("dcorvane"));
        QVERIFY_THROWS_EXCEPTION(DbError, Database::connection("nothere"));
    }

    void parametersIgnoreCaseAndEmptyTextIsNotNull()
    {
        Query ins("dcorvane");
        // The bound names differ from the placeholders only in case and still match; a null
        // QString is stored as empty text, not NULL, as the select below shows.
        ins.add("insert into t (id, name, d, amount)").add("values (:ID, :Name, :d, :amount)");
        ins.bind("id", 1).bind("NAME", QString()).bind("D", QDate(2026, 12, 12)).bind("amount", 12.5);
        QCOMPARE(ins.exec(), 1);
        Query q;
        // ':x' is inside a string literal, so it comes back as text and is not taken as a
        // parameter; d is matched with a midnight QDateTime.
        q.add("select ID, name, d, amount, ':x' as lit from t where name=:n and d=:d");
        q.bind("n", "").bind("d", QDateTime(QDate(2026, 12, 12), QTime(0, 0)));
        q.open();
        QVERIFY(!q.eof());
        QCOMPARE(q.integer("id"), 1);
        QCOMPARE(q.str("NAME"), QString(""));
        QVERIFY(!q.isNull("name"));
        QCOMPARE(q.str("d"), QString("2026/12/12"));
        QCOMPARE(q.date("D"), QDate(2026, 12, 12));
        QCOMPARE(q.number("amount"), 12.5);
        QCOMPARE(q.str("lit"), QString(":x"));
        // Column 2 is d, declared date in the table.
        QCOMPARE(q.declaredType(2), QString("date"));
        q.next();
        QVERIFY(q.eof());
    }

    void dateTimesAreStoredAsText()
    {
        QCOMPARE(DbDate::toText(QDateTime(QDate(2026, 1, 2), QTime(14, 5, 9))), QString("2026/01/02 14:05:09"));
        // Midnight is written without its time part.
        QCOMPARE(DbDate::toText(QDateTime(QDate(2026, 1, 2), QTime(0, 0))), QString("2026/01/02"));
        QCOMPARE(DbDate::fromText("2026/01/02 14:05:09"), QDateTime(QDate(2026, 1, 2), QTime(14, 5, 9)));
    }

    void scopedTransactionRollsBackUnlessCommitted()
    {
        {
            // Leaving this scope without commit rolls the insert back, so the count below stays 0.
            Transaction tx;
            Query("dCorvane").add("insert into t (id) values (1)").exec();
        }
        Query q;
        q.add("select count(*) as n from t");
        q.open();
        QCOMPARE(q.integer("n"), 0);
        {
            Transaction tx;
            Query("dCorvane").add("insert into t (id) values (2)").exec();
            tx.commit();
        }
        q.open();
        QCOMPARE(q.integer("n"), 1);
        QVERIFY(!Database::connection("dcorvane").inTransaction());
    }

    // "database or disk is full" in words, naming the folder without room: a write fills
    // the database file's folder (here the engine's temporary folder is on the same disk).
    void fullDatabaseIsSaidInWords()
    {
        Query pages;
        pages.add("PRAGMA page_count");
        pages.open();
        // Caps the file at its current number of pages, so any insert that needs a new page fails
        // as it would on a full disk.
        Database::connection("dCorvane").execute("PRAGMA max_page_count=" + pages.str("page_count"));
        QCOMPARE(failure([] { Query().add("insert into t (id, name) values (1, randomblob(100000))").exec(); }),
                 "The disk is full: the folder " + dir.path() +
                     ", where the database keeps its file, has no space left. Free some space there and try again.");
        // The failed insert left no row behind.
        QCOMPARE(count(Database::connection("dCorvane")), 0);
    }

    // A select whose sort does not fit in memory fills the engine's temporary folder.
    void fullTemporaryFolderIsSaidInWords()
    {
        Connection &c = Database::connection("dCorvane");
        // 20000 rows of 120 hex characters, with a cache of only 16 pages set next, make the sort
        // spill to temporary files.
        c.execute("with recursive k(i) as (select 1 union all select i+1 from k where i<20000) "
                  "insert into t (id, name) select i, hex(randomblob(60)) from k");
        c.execute("PRAGMA cache_size=16");
        // A 256 KB disk mounted on the temporary folder, so the spilled sort runs out of space
        // there.
        const SmallDisk disk(engineTemp(), 256 * 1024);
        if (!disk.isMounted())
            QSKIP("a disk of its own cannot be mounted here");
        QCOMPARE(failure([] {
                     Query q;
                     q.add("select name from t order by name");
                     q.open();
                 }),
                 "The disk is full: the folder " + engineTemp() +
                     ", where the database keeps the temporary files of a long list or report, has no space left. "
                     "Free some space there and try again.");
    }

    void failedStatementThrowsWithText()
    {
        Query q;
        q.add("select x from nowhere");
        try {
            q.open();
            QFAIL("no exception");
        } catch (const DbError &e) {
            QVERIFY2(e.text().contains("nowhere"), qPrintable(e.text()));
        }
    }

    // Another workstation holding the lock: after the busy timeout the command fails with the
    // plain busy message, whichever step asked for the lock, and writes nothing. Once the
    // lock is free the same command succeeds.
    void lockHeldElsewhereFailsAfterTheWait_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("begin") << "BEGIN IMMEDIATE";
        QTest::newRow("statement outside a transaction") << "insert";
        QTest::newRow("commit") << "COMMIT";
    }

    void lockHeldElsewhereFailsAfterTheWait()
    {
        QFETCH(QString, step);
        Connection &main = Database::connection("dCorvane");
        sqlite3 *other = nullptr;
        // Two ways to hold the lock: for COMMIT, a reader keeps its read transaction open;
        // otherwise the other handle takes the write lock with BEGIN IMMEDIATE.
        if (step == "COMMIT") {
            // In rollback-journal mode the commit waits for the readers: a reader holds it up.
            main.execute("PRAGMA journal_mode=DELETE");
            QCOMPARE(sqlite3_open(qPrintable(dir.filePath("t.db")), &other), SQLITE_OK);
            QCOMPARE(sqlite3_exec(other, "BEGIN; select count(*) from t;", nullptr, nullptr, nullptr), SQLITE_OK);
        } else {
            QCOMPARE(sqlite3_open(qPrintable(dir.filePath("t.db")), &other), SQLITE_OK);
            QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        // The insert step runs alone; the begin and commit steps run inside a Transaction, which
        // fails at BEGIN while the write lock is held elsewhere, or at COMMIT while the reader
        // holds it up.
        const auto save = [&] {
            if (step == "insert") {
                Query(main).add("insert into t (id) values (1)").exec();
                return;
            }
            Transaction tx(main);
            Query(main).add("insert into t (id) values (1)").exec();
            tx.commit();
        };

        QElapsedTimer waited;
        waited.start();
        try {
            save();
            QFAIL("no exception");
        } catch (const DbBusyError &e) {
            QCOMPARE(e.text(), QString("Another workstation is saving at this moment. Please repeat the command."));
        }
        // It waited for the lock, as long as the setting says and no longer.
        QVERIFY2(waited.elapsed() >= Database::busyTimeout() - 20 && waited.elapsed() < Database::busyTimeout() + 3000,
                 qPrintable(QString::number(waited.elapsed())));
        // The failure leaves no transaction open, neither in the wrapper nor on the raw handle.
        QVERIFY(!main.inTransaction());
        QVERIFY(sqlite3_get_autocommit(main.handle()));

        // Once the other handle releases its lock, the count shows nothing was written, and the
        // same save then succeeds.
        QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        QCOMPARE(count(main), 0);
        save();
        QCOMPARE(count(main), 1);
        sqlite3_close(other);
    }

    void readOnlyConnectionReadsButNeverWrites()
    {
        // A second connection on the same file, opened read-only; every write through it throws,
        // whatever the writing connection is doing.
        Connection &grid = Database::open("aCorvane", dir.filePath("t.db"), Connection::Access::ReadOnly);
        auto count = [&] {
            Query q(grid);
            q.add("select count(*) as n from t");
            q.open();
            return q.integer("n");
        };
        auto writeThroughGrid = [&] {
            Query q(grid);
            q.add("insert into t (id) values (99)");
            q.exec();
        };
        QVERIFY_THROWS_EXCEPTION(DbError, writeThroughGrid());

        Query("dCorvane").add("insert into t (id) values (1)").exec();
        QCOMPARE(count(), 1);
        {
            Transaction tx; // holds the write lock; the reader sees the last commit
            Query("dCorvane").add("insert into t (id) values (2)").exec();
            QCOMPARE(count(), 1);
            QVERIFY_THROWS_EXCEPTION(DbError, writeThroughGrid());
            tx.commit();
        }
        QCOMPARE(count(), 2);
        QVERIFY_THROWS_EXCEPTION(DbError, writeThroughGrid());
        QCOMPARE(count(), 2);

        // A reader never creates a database.
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 Database::open("aCorvane", dir.filePath("none.db"), Connection::Access::ReadOnly));
        QVERIFY(!QFile::exists(dir.filePath("none.db")));
    }

    // Every connection that writes commits to the disk before the commit returns: in WAL
    // mode the journal is synced at each commit (FULL), not only at checkpoints (NORMAL).
    void writingConnectionsCommitDurably()
    {
        for (const QString &name : {ConnectionName::Main, ConnectionName::Users}) {
            Connection &c = Database::open(name, dir.filePath("t.db"));
            Query mode(c);
            mode.add("PRAGMA journal_mode");
            mode.open();
            QCOMPARE(mode.value(0).toString(), QString("wal"));
            Query sync(c);
            sync.add("PRAGMA synchronous");
            sync.open();
            QCOMPARE(sync.value(0).toInt(), 2);
        }
    }

    void dialectTexts()
    {
        const QDate d(2026, 12, 12);
        QCOMPARE(SqlDialect(SqlDialect::SqlServer).dateLiteral(d), QString("'2026/12/12'"));
        QCOMPARE(SqlDialect(SqlDialect::Embedded).dateLiteral(d), QString("'2026/12/12'"));
        QCOMPARE(SqlDialect(SqlDialect::Oracle).dateLiteral(d), QString("to_date('2026/12/12','yyyy/mm/dd') "));
        QCOMPARE(SqlDialect(SqlDialect::SqlServer).lockHint(), QString(" with (nolock) "));
        QCOMPARE(SqlDialect(SqlDialect::Oracle).lockHint(), QString());
        QCOMPARE(SqlDialect(SqlDialect::Oracle).nullFunction(), QString("NVL"));
        QCOMPARE(SqlDialect(SqlDialect::SqlServer).selectIntoWithIdentity("r1", "select a, b from t where x=1"),
                 QStringList{"select identity(int,1,1) as sn, a, b into r1 from t where x=1"});
        Connection &c = Database::connection("dCorvane");
        // Runs the statements the connection's own dialect gives for creating r2 with a numbered
        // sn column; r2 is empty because t is, and the select shows both columns exist.
        for (const QString &s : c.dialect().selectIntoWithIdentity("r2", "select id, name from t"))
            c.execute(s);
        Query q;
        q.add("select sn, id from r2");
        q.open();
        QVERIFY(q.eof());
    }

    void backupReplacesThePreviousFile()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("copy.bak");
        Query("dCorvane").add("insert into t (id, name) values (7, 'seven')").exec();
        server().backupTo(file);
        QCOMPARE(backupNames(file), QStringList{"seven"});
        Query("dCorvane").add("insert into t (id, name) values (8, 'eight')").exec();
        server().backupTo(file); // the same day's file again
        QCOMPARE(backupNames(file), (QStringList{"eight", "seven"}));
        // Hidden files are listed too, so no temporary or journal file may remain beside the copy.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"copy.bak"});
    }

    void failedBackupKeepsThePreviousFile()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("copy.bak");
        Query("dCorvane").add("insert into t (id, name) values (7, 'seven')").exec();
        server().backupTo(file);
        const QByteArray previous = fileBytes(file);
        // A 400000-byte blob makes the new copy far larger than the 64 KB limit set below.
        Query("dCorvane").add("insert into t (id, name) values (8, randomblob(400000))").exec();
        {
            // Writes past 64 KB fail, as on a full disk: the new copy cannot be completed.
            const FileSizeLimit limit(64 * 1024);
            QVERIFY_THROWS_EXCEPTION(DbError, server().backupTo(file));
        }
        // The old copy is byte for byte unchanged, and no partial file remains beside it.
        QCOMPARE(fileBytes(file), previous);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"copy.bak"});

        // A target inside a folder that does not exist also throws.
        QVERIFY_THROWS_EXCEPTION(DbError, server().backupTo(folder.filePath("nofolder/copy.bak")));
    }
};

// Builds a main without a widget application, since these tests use no widgets.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
