// Four workstations on one database file, each a process of its own, at a small scale; the
// kill of a workstation in the middle of a save; and the journal check that tells a
// command's lost or half-written rows.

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
