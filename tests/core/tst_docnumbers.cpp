/*
 * Tests document numbers. Going by the rows, a number is a one-letter fiscal prefix, a one-letter
 * firm type, a two-letter series and a seven-digit serial. IncDocNumber adds one to the serial and
 * refuses invalid or full numbers. NextDocNumber takes the highest stored number matching a table
 * and a where clause and increments it, or starts the series at 1. A full series inside
 * FormHelper::runTransaction undoes the caller's other writes. The last test runs this binary
 * twice as child processes drawing receipts from one file, to show that concurrent draws never
 * repeat a number.
 */
#include "TestEnv.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "platform/Database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>

namespace {

const QString firmAndYear = "firm=1 and fy='A'";

QString numberColumn(const QString &table)
{
    // Each table keeps its serial in a different column: checkout in chkoutid, receipt in r_no,
    // the rest in inv_no.
    return table == "checkout" ? "chkoutid" : table == "receipt" ? "r_no" : "inv_no";
}

void store(const QString &table, const QString &number, int firm, const QString &fy, int printed = 0)
{
    Query q;
    // Only posbook has a printed column, so the column and its placeholder are added for that
    // table alone.
    q.add("insert into " + table + " (" + numberColumn(table) + ", firm, fy" + (table == "posbook" ? ", printed" : "") +
          ") values (:no, :firm, :fy" + (table == "posbook" ? ", :printed" : "") + ")");
    q.bind("no", number).bind("firm", firm).bind("fy", fy).bind("printed", printed);
    q.exec();
}

void touch(const QString &path)
{
    // Opening for writing creates an empty file. Its existence alone is the signal between the
    // processes.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

bool waitForFile(const QString &path, int ms)
{
    // Polls once a millisecond until the file appears, and returns false once ms milliseconds have
    // passed without it.
    QDeadlineTimer deadline(ms);
    while (!QFile::exists(path)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

} // namespace

class TestDocNumbers : public QObject {
    Q_OBJECT

private slots:
    void incDocNumber_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("next");
        QTest::newRow("next serial") << "AHCO0000042"
                                     << "AHCO0000043";
        QTest::newRow("carry") << "AHCO0000009"
                               << "AHCO0000010";
        // The carry reaches the seventh digit: 0999999 becomes 1000000.
        QTest::newRow("seventh digit") << "BXSP0999999"
                                       << "BXSP1000000";
        // 9999999 is the last serial that can be issued.
        QTest::newRow("last but one") << "AHRE9999998"
                                      << "AHRE9999999";
    }
    void incDocNumber()
    {
        QFETCH(QString, code);
        QFETCH(QString, next);
        QCOMPARE(IncDocNumber(code), next);
    }

    void incDocNumberRefuses_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // The serial does not wrap to 0000000; the series is reported full.
        QTest::newRow("series full") << "AHRE9999999"
                                     << "document series full";
        // Ten characters is one too few, so the number is refused before any digits are read.
        QTest::newRow("ten characters") << "ACO0000001"
                                        << "not a valid document number";
        QTest::newRow("sign in the serial") << "AHCO-000001"
                                            << "not a valid document number";
        QTest::newRow("letters in the serial") << "AHCO00000A1"
                                               << "not a valid document number";
    }
    void incDocNumberRefuses()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        try {
            IncDocNumber(code);
            // Reached only if nothing was thrown.
            QFAIL("no error");
        } catch (const DbError &e) {
            QVERIFY2(e.text().contains(message), qPrintable(e.text()));
        }
    }

    void nextDocNumber_data()
    {
        QTest::addColumn<QStringList>("stored"); // table|number|firm|fy|printed
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("next");
        QTest::newRow("first") << QStringList{} << "CO"
                               << "checkout" << firmAndYear << "AHCO0000001";
        // The highest serial 0000009 carries to 0000010.
        QTest::newRow("after 0000009") << QStringList{"receipt|AHRE0000008|1|A", "receipt|AHRE0000009|1|A"} << "RE"
                                       << "receipt" << firmAndYear << "AHRE0000010";
        // Only rows matching the where clause count, so firm 2's 0000090 and year B's 0000050 are
        // ignored.
        QTest::newRow("other firm and other year ignored")
            << QStringList{"roomrec|AHRC0000004|1|A", "roomrec|AARC0000090|2|A", "roomrec|BHRC0000050|1|B"} << "RC"
            << "roomrec" << firmAndYear << "AHRC0000005";
        QTest::newRow("other firm numbers on its own")
            << QStringList{"roomrec|AHRC0000004|1|A", "roomrec|AARC0000090|2|A"} << "RC"
            << "roomrec"
            << "firm=2 and fy='A'"
            << "AARC0000091";
        // Year B has no receipts, so its series starts at 0000001.
        QTest::newRow("new fiscal year starts again") << QStringList{"receipt|AHRE0000077|1|A"} << "RE"
                                                      << "receipt"
                                                      << "firm=1 and fy='B'"
                                                      << "AHRE0000001";
        // Both check series live in posbook and are told apart by the printed flag in the where
        // clause.
        QTest::newRow("unprinted checks")
            << QStringList{"posbook|AHPS0000003|1|A|0", "posbook|AHSP0000011|1|A|1"} << "PS"
            << "posbook"
            << " printed=0 and " + firmAndYear << "AHPS0000004";
        QTest::newRow("printed bills") << QStringList{"posbook|AHPS0000003|1|A|0", "posbook|AHSP0000011|1|A|1"} << "SP"
                                       << "posbook"
                                       << "printed=1 and " + firmAndYear << "AHSP0000012";
        QTest::newRow("first printed bill") << QStringList{"posbook|AHPS0000003|1|A|0"} << "SP"
                                            << "posbook"
                                            << "printed=1 and " + firmAndYear << "AHSP0000001";
        // The next number keeps the stored X rather than the session's firm type H.
        QTest::newRow("stored firm type is kept") << QStringList{"checkout|AXCO0000005|1|A"} << "CO"
                                                  << "checkout" << firmAndYear << "AXCO0000006";
        // 0000100 sorts above 0000099 as text because the serial is zero-padded to a fixed width.
        QTest::newRow("highest as text") << QStringList{"receipt|AHRE0000100|1|A", "receipt|AHRE0000099|1|A"} << "RE"
                                         << "receipt" << firmAndYear << "AHRE0000101";
    }
    void nextDocNumber()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, series);
        QFETCH(QString, table);
        QFETCH(QString, where);
        QFETCH(QString, next);
        TestEnv env;
        for (const QString &row : stored) {
            const QStringList f = row.split('|');
            // Rows without a fifth field give an empty value and so printed=0.
            store(f[0], f[1], f[2].toInt(), f[3], f.value(4).toInt());
        }
        // Precondition: the seeded session gives prefix A and firm type H, which the expected
        // numbers assume.
        QCOMPARE(Session::current().fiscalPrefix + Session::current().firmType, QString("AH"));
        QCOMPARE(NextDocNumber(Session::current().fiscalPrefix, Session::current().firmType, series, "DCORVANE", table,
                               numberColumn(table), where),
                 next);
    }

    void prefixAndFirmTypeMustBeOneCharacter_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("firmType");
        QTest::newRow("no firm type") << "A"
                                      << "";
        QTest::newRow("no prefix") << ""
                                   << "H";
        QTest::newRow("long prefix") << "AB"
                                     << "H";
        QTest::newRow("long firm type") << "A"
                                        << "HH";
    }
    void prefixAndFirmTypeMustBeOneCharacter()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, firmType);
        TestEnv env;
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 NextDocNumber(prefix, firmType, "RE", "dcorvane", "receipt", "r_no", firmAndYear));
    }

    void fullSeriesRollsTheCallerBack()
    {
        TestEnv env;
        store("receipt", "AHRE9999999", 1, "A");
        // The receipt draw throws inside the transaction, so runTransaction returns false, shows
        // the error through the prompts, and the checkout insert is undone.
        const bool saved = FormHelper::runTransaction([] {
            store("checkout", "AHCO0000001", 1, "A");
            store("receipt",
                  NextDocNumber(Session::current().fiscalPrefix, Session::current().firmType, "RE", "dcorvane",
                                "receipt", "r_no", firmAndYear),
                  1, "A");
        });
        QVERIFY(!saved);
        QVERIFY2(env.prompts().last().contains("document series full"), qPrintable(env.prompts().last()));
        // The checkout insert was rolled back and only the pre-stored receipt remains.
        QCOMPARE(CountRows("dcorvane", "checkout", ""), 0);
        QCOMPARE(CountRows("dcorvane", "receipt", ""), 1);
    }

    // Run by twoProcessesNeverDrawTheSameNumber in two child processes of this program.
    void drawWorker()
    {
        const QString file = qEnvironmentVariable("DOCNUM_WORKER_DB");
        // In a normal run the variable is unset and the worker skips.
        if (file.isEmpty())
            QSKIP("runs only as a child process");
        const QString dir = qEnvironmentVariable("DOCNUM_WORKER_DIR");
        const int id = qEnvironmentVariableIntValue("DOCNUM_WORKER_ID");
        const int draws = qEnvironmentVariableIntValue("DOCNUM_WORKER_DRAWS");
        // The worker opens the shared file directly and sets the prefix and firm type itself,
        // without a TestEnv.
        Database::open("dCorvane", file);
        Session::current().fiscalPrefix = "A";
        Session::current().firmType = "H";
        // The ready file tells the parent this worker is set up. It then waits for the go file so
        // both start drawing together.
        touch(dir + "/ready-" + QString::number(id));
        QVERIFY(waitForFile(dir + "/go", 60000));
        try {
            for (int i = 0; i < draws; ++i) {
                // The draw and the insert share one transaction, so the other process cannot draw
                // the same number in between.
                Transaction t;
                const QString no = NextDocNumber(Session::current().fiscalPrefix, Session::current().firmType, "RE",
                                                 "dcorvane", "receipt", "r_no", firmAndYear);
                QThread::usleep(50); // widen the window between the draw and the insert
                Query q;
                q.add("insert into receipt (r_no, fy, firm, userid, amount) values (:no, 'A', 1, :id, :i)");
                q.bind("no", no).bind("id", id).bind("i", i);
                q.exec();
                t.commit();
                QThread::usleep(1500); // let the other worker take the lock between draws
            }
        } catch (const DbError &e) {
            // A DbError fails the worker, which exits with a nonzero code.
            QFAIL(qPrintable(e.text()));
        }
        Database::closeAll();
    }

    void twoProcessesNeverDrawTheSameNumber()
    {
        if (qEnvironmentVariableIsSet("DOCNUM_WORKER_DB"))
            QSKIP("not inside a child process");
        TestEnv env;
        const int draws = 200;
        QProcess workers[2];
        for (int id = 0; id < 2; ++id) {
            QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
            // Each child gets the database file, the folder for signal files, an id of 1 or 2 and
            // the draw count.
            pe.insert("DOCNUM_WORKER_DB", env.databaseFile());
            pe.insert("DOCNUM_WORKER_DIR", env.home());
            pe.insert("DOCNUM_WORKER_ID", QString::number(id + 1));
            pe.insert("DOCNUM_WORKER_DRAWS", QString::number(draws));
            workers[id].setProcessEnvironment(pe);
            // Merged output lets readAll show everything the child printed when it fails.
            workers[id].setProcessChannelMode(QProcess::MergedChannels);
            // Runs this same binary with only the drawWorker test function selected.
            workers[id].start(QCoreApplication::applicationFilePath(), {"drawWorker"});
            QVERIFY(workers[id].waitForStarted());
        }
        // Both workers wait at the start line, so their draws overlap.
        QVERIFY(waitForFile(env.home() + "/ready-1", 60000));
        QVERIFY(waitForFile(env.home() + "/ready-2", 60000));
        // Creating the go file releases both workers at once.
        touch(env.home() + "/go");
        for (QProcess &w : workers) {
            QVERIFY(w.waitForFinished(120000));
            // A child exits with code 0 only if its test run passed.
            QVERIFY2(w.exitStatus() == QProcess::NormalExit && w.exitCode() == 0, w.readAll().constData());
        }

        Query q;
        q.add("select count(*) as n, count(distinct r_no) as numbers, max(r_no) as highest,");
        q.add(" sum(userid=1) as first, sum(userid=2) as second from receipt");
        q.open();
        // 400 rows, 400 distinct numbers and a highest serial of 0000400 mean no number was
        // repeated or skipped, and each worker saved all 200.
        QCOMPARE(q.integer("n"), 2 * draws);
        QCOMPARE(q.integer("numbers"), 2 * draws);
        QCOMPARE(q.str("highest"), QString("AHRE0000400"));
        QCOMPARE(q.integer("first"), draws);
        QCOMPARE(q.integer("second"), draws);

        // The draws really overlapped: in number order the workers take turns.
        Query turns;
        // Pairs each receipt with the next higher number and counts the pairs drawn by different
        // workers. More than one switch shows the draws interleaved.
        turns.add("select count(*) as n from receipt a join receipt b on b.r_no = (select min(r_no) from receipt");
        turns.add(" where r_no > a.r_no) where a.userid <> b.userid");
        turns.open();
        QVERIFY2(turns.integer("n") > 1, qPrintable(QString::number(turns.integer("n"))));
    }
};

QTEST_GUILESS_MAIN(TestDocNumbers)
#include "tst_docnumbers.moc"
