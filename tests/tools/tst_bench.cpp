// The benchmark at a small scale: it runs through, on a database the generator wrote, and
// its table holds every figure with the machine it was measured on. The timings themselves
// are not judged here.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

int runTool(const QString &program, const QStringList &args, const QString &home, QString *output)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVCOM_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000))
        p.kill();
    *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

class BenchTest : public QObject {
    Q_OBJECT
private slots:
    void theTableHoldsEveryFigure()
    {
        QTemporaryDir home;
        QString output;
        QCOMPARE(
            runTool(DATAGEN_PROGRAM, {"--alias", "CORVBENCH", "--scale", "0.003", "--quiet"}, home.path(), &output), 0);
        const QString table = home.filePath("results.md");
        QVERIFY2(runTool(BENCH_PROGRAM, {"--alias", "CORVBENCH", "--repeat", "1", "--output", table}, home.path(),
                         &output) == 0,
                 qPrintable(output));
        QFile f(table);
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY(QRegularExpression(R"(\d+ cores)").match(text).hasMatch());
        QVERIFY(QRegularExpression(R"(SQLite 3\.\d+)").match(text).hasMatch());
        // Every report's memory, and the year's line report's until its form is closed.
        QVERIFY(text.contains("| Preview MB |"));
        QVERIFY(text.contains("| Invoice Detail, lines of printed checks (the fiscal year) |"));
        for (const char *row :
             {"| Check In Register", "| Guest Trail", "| Sales Book", "| KOT Report", "| Cash Receipt register",
              "| Bill, full", "| Bill, small", "| Source List", "| Nationality List", "| Save a printed 20-line check",
              "| Load an open 20-line check by number", "| Load an open 20-line check into check entry",
              "| Open the open-check display", "| Check in four rooms", "| Check out a guest",
              "| Start until the login form is shown", "| Start, log in, until the main window is shown",
              "| Create a database"})
            QVERIFY2(text.contains(row), row);
        // Every report read its rows and made its pages; every command was timed (a probe
        // that never saw its window would leave -1).
        QVERIFY2(!QRegularExpression(R"(\| \S[^|]* \| 0 \| 0 \|)").match(text).hasMatch(), qPrintable(text));
        QVERIFY2(!QRegularExpression(R"(\| -\d)").match(text).hasMatch(), qPrintable(text));
        // The generated database is left as it was: the measures worked on a copy.
        QVERIFY(QFile::exists(home.filePath("databases/CORVBENCHRUN.db")));
    }
};

QTEST_MAIN(BenchTest)
#include "tst_bench.moc"
