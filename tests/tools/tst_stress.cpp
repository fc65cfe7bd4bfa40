// Four workstations on one database file, each a process of its own, at a small scale; the
// kill of a workstation in the middle of a save; the journal check that tells a command's
// lost or half-written rows; and the reading of every failure's reason, which fails the
// run when a command failed other than by one of the program's rules.

#include "DataInvariants.h"
#include "StressJournal.h"
#include "TestEnv.h"
#include "ToolSession.h"
#include "platform/Database.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QString output;
};

Run runStress(const QString &home, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVCOM_HOME"), home);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(STRESS_PROGRAM),
            QStringList{QStringLiteral("--alias"), QStringLiteral("CORVSTRESS")} + args);
    if (!p.waitForFinished(120000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

} // namespace

class StressTest : public QObject {
    Q_OBJECT
private slots:
    void fourWorkstationsKeepEveryRule()
    {
        QTemporaryDir home;
        const Run run = runStress(home.path(), {"--workers", "4", "--commands", "250", "--seed", "5"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QVERIFY(run.output.contains("All invariants hold."));
        // The workstations really met: some commands lost the race and were refused.
        const QRegularExpression checks(R"(check\s+(\d+)\s+(\d+))");
        const QRegularExpressionMatch m = checks.match(run.output);
        QVERIFY(m.hasMatch());
        QVERIFY(m.captured(1).toInt() > 100);
        QVERIFY2(m.captured(2).toInt() > 0, qPrintable(run.output));
        QVERIFY2(QRegularExpression(R"(check: the table has an open check already\s+\d+)").match(run.output).hasMatch(),
                 qPrintable(run.output));

        // The journals are checked against the database: a check that lost a line, or a
        // stay that lost its guest, is found.
        qputenv("CORVCOM_HOME", home.path().toLocal8Bit());
        ToolSession::connect(QStringLiteral("CORVSTRESS"));
        QStringList journals;
        for (int w = 1; w <= 4; ++w)
            journals << home.filePath(QStringLiteral("databases/stress/worker-%1.log").arg(w));
        QCOMPARE(StressJournal::verify(journals).problems, QStringList());
        {
            Transaction tx;
            execSql("delete from pdetail where sn=(select max(sn) from pdetail)");
            execSql("delete from register where guestid=(select max(guestid) from register)");
            const QStringList problems = StressJournal::verify(journals).problems;
            QVERIFY2(!problems.filter(QRegularExpression("has \\d+ lines of")).isEmpty(),
                     qPrintable(problems.join('\n')));
            QVERIFY2(!problems.filter("guests of").isEmpty(), qPrintable(problems.join('\n')));
        }
        Database::closeAll();
    }

    // The lock is held by another connection of the worker's own process, so the command
    // fails at once, whatever the machine's speed; it is the run's only problem.
    void aCommandMeetingABusyDatabaseFailsTheRun()
    {
        QTemporaryDir home;
        const Run run = runStress(home.path(), {"--workers", "2", "--commands", "40", "--seed", "5", "--busy-fault"});
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        QCOMPARE(run.output.count("PROBLEM "), 1);
        QVERIFY2(QRegularExpression("PROBLEM \\w+ \\S+ failed for a reason that is no rule of the program: Another "
                                    "workstation is saving at this moment")
                     .match(run.output)
                     .hasMatch(),
                 qPrintable(run.output));
        QVERIFY(run.output.contains("Invariants broken."));
    }

    // A failed command as its journal line tells it, against a database holding a settled
    // check, a closed stay and an open check saved with marker 1-3.
    void everyFailureIsReadByItsReason_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("problem"); // empty: a refusal that left nothing behind
        QTest::newRow("refused by a rule") << "fail check 1-1 Table 3 has the open check 1APS0000001 already, saved "
                                              "at another workstation. Nothing was saved."
                                           << "";
        QTest::newRow("a broken constraint")
            << "fail check 1-2 UNIQUE constraint failed: posbook.inv_no Unable to fetch row"
            << "check 1-2 failed for a reason that is no rule of the program";
        QTest::newRow("another command's rule") << "fail check 1-4 Room 101 is no longer vacant"
                                                << "check 1-4 failed for a reason that is no rule";
        QTest::newRow("a refused check that was saved")
            << "fail check 1-3 Table 3 has the open check 1APS0000001 already, saved at another workstation."
            << "failed check 1-3 left a check behind";
        QTest::newRow("a refused settlement that settled")
            << "fail settle 1ASP0000001 Check 1ASP0000001 is not waiting for settlement: it was settled at another "
               "workstation or no longer exists. Nothing was written."
            << "failed settle 1ASP0000001 left the check settled behind";
        QTest::newRow("a refused check-out that closed the stay")
            << "fail checkout 7 This stay has been checked out already at another workstation. Nothing was saved."
            << "failed checkout 7 left the stay checked out behind";
    }

    void everyFailureIsReadByItsReason()
    {
        QFETCH(QString, line);
        QFETCH(QString, problem);
        TestEnv env;
        execSql("insert into posbook (inv_no, printed, settled, settldate) values ('1ASP0000001', 1, 1, '2026/12/12')");
        execSql("insert into posbook (inv_no, cvr) values ('1APS0000001', '1-3')");
        execSql("insert into inhouse (chkinid, guestid, roomno, checkout) values (7, 1, 101, 1)");
        const QString journal = env.home() + "/worker-1.log";
        QFile f(journal);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write(line.toUtf8() + '\n');
        f.close();

        const StressJournal::Summary summary = StressJournal::verify({journal});
        QCOMPARE(summary.problems.size(), problem.isEmpty() ? 0 : 1);
        if (problem.isEmpty())
            QCOMPARE(summary.refused.value("check: the table has an open check already"), 1);
        else
            QVERIFY2(summary.problems.first().startsWith(problem), qPrintable(summary.problems.join('\n')));
    }

    void aWorkstationKilledInTheMiddleOfASaveLeavesNothingHalfSaved()
    {
        QTemporaryDir home;
        const Run run = runStress(home.path(), {"--kill-rounds", "3", "--seed", "9"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QCOMPARE(run.output.count("database sound, nothing half-saved"), 3);
        // At least one kill came inside the transaction of a save, not after it.
        QVERIFY2(run.output.contains("in the middle of saving"), qPrintable(run.output));
    }
};

QTEST_MAIN(StressTest)
#include "tst_stress.moc"
