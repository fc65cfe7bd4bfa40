// corvane-stress: several workstations on one database file. The coordinator prepares the
// database, starts the worker processes, and afterwards checks what they left behind; the
// kill test ends a worker with SIGKILL in the middle of a save and checks the file.

#include "DataInvariants.h"
#include "HotelGenerator.h"
#include "StressJournal.h"
#include "StressWorker.h"
#include "ToolSession.h"
#include "platform/Database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <random>

namespace {

// The options of one run; a worker receives the same ones again on its own command line, built in
// startWorker, and a killRounds above zero makes coordinate run the kill test instead of the plain
// run.
struct Settings {
    QString alias;
    QString journalDir;
    int workers = 4;
    int commands = 1000;
    int killRounds = 0;
    quint64 seed = 1;
    bool busyFault = false; // the first command of worker 1 finds the write lock held
};

// Coordinator and workers derive the same path, so each side finds the other's file without
// passing it, e.g. worker 3 writes worker-3.log in the journal folder.
QString journalOf(const Settings &s, int worker)
{
    return QDir(s.journalDir).filePath(QStringLiteral("worker-%1.log").arg(worker));
}

// Starts this same executable with --worker, so main takes the runWorker path. The victim keeps
// both channels for reading, because killRound reads its begin and commit lines from standard
// output; the other workers pass their standard error straight through. The caller owns the
// returned process and must hand it to waitFor or delete it.
QProcess *startWorker(const Settings &s, int worker, bool victim)
{
    auto *p = new QProcess;
    p->setProcessChannelMode(victim ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("--alias"),    s.alias,
                     QStringLiteral("--worker"),   QString::number(worker),
                     QStringLiteral("--commands"), QString::number(s.commands),
                     QStringLiteral("--seed"),     QString::number(s.seed),
                     QStringLiteral("--journal"),  s.journalDir};
    if (victim)
        args << QStringLiteral("--victim");
    // Only worker 1 is given the flag, so only its first command meets the held lock.
    if (s.busyFault && worker == 1)
        args << QStringLiteral("--busy-fault");
    p->start(QCoreApplication::applicationFilePath(), args);
    if (!p->waitForStarted())
        throw std::runtime_error("cannot start a worker");
    return p;
}

// Waits with no time limit; a worker counts as passed only when it exits normally with code 0. The
// process is deleted here, so the caller must not touch it afterwards.
bool waitFor(QProcess *p, const char *what)
{
    p->waitForFinished(-1);
    const bool ok = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    if (!ok)
        std::fprintf(stderr, "%s ended with %d\n", what, p->exitCode());
    delete p;
    return ok;
}

// Each worker logs in as the user whose number is its worker number, e.g. the victim of round 2 as
// user 102. For the victim saveUntilKilled never returns, so run is reached only by the other
// workers.
int runWorker(const Settings &s, int worker, bool victim)
{
    ToolSession::connect(s.alias);
    ToolSession::logIn(s.alias, worker);
    StressWorker w(worker, s.seed, journalOf(s, worker));
    if (s.busyFault)
        w.holdWriteLockForNextCommand();
    if (victim)
        w.saveUntilKilled();
    w.run(s.commands);
    Database::closeAll();
    return 0;
}

// Every rule of the database, the file's integrity and the journals: the problems found.
QStringList checkDatabase(const Settings &s, const QStringList &journals, StressJournal::Summary *summary)
{
    // The connections are opened again, because they are closed before the workers start and after
    // each check.
    ToolSession::connect(s.alias);
    QStringList problems;
    // integrity_check reports exactly "ok" on a sound file; anything else is its list of findings.
    const QString integrity = IntegrityCheck();
    if (integrity != QLatin1String("ok"))
        problems << QStringLiteral("integrity_check: ") + integrity;
    problems << CheckDataInvariants();
    *summary = StressJournal::verify(journals);
    problems << summary->problems;
    return problems;
}

// One round of the kill test: two workers at work and a third killed in the middle of a
// save; returns the problems found afterwards.
QStringList killRound(Settings s, int round, std::mt19937_64 &rng)
{
    // Works on a copy, so the fixed 150 commands per worker do not reach the caller's settings.
    // Victims are numbered from 100, away from the worker numbers 2r+1 and 2r+2 (round 0 uses 1
    // and 2, round 1 uses 3 and 4).
    s.commands = 150;
    const int victimNo = 100 + round;
    QProcess *victim = startWorker(s, victimNo, true);
    std::vector<QProcess *> others{startWorker(s, 2 * round + 1, false), startWorker(s, 2 * round + 2, false)};
    QStringList victimLines;
    int commits = 0;
    // Between 3 and 7 saved checks are allowed before the kill.
    const int wanted = 3 + int(rng() % 5);
    bool killed = false;
    while (!killed && victim->state() == QProcess::Running) {
        // A victim silent for 10 seconds ends the wait, and the round is then reported as not
        // killed.
        if (!victim->canReadLine() && !victim->waitForReadyRead(10000))
            break;
        while (victim->canReadLine()) {
            const QString line = QString::fromUtf8(victim->readLine()).trimmed();
            victimLines << line;
            if (line.startsWith(QLatin1String("commit")))
                ++commits;
            else if (line.startsWith(QLatin1String("begin")) && commits >= wanted) {
                // In the transaction of the next save (it takes a few milliseconds).
                QThread::usleep(int(rng() % 1500));
                ::kill(pid_t(victim->processId()), SIGKILL);
                killed = true;
                break;
            }
        }
    }
    // A commit printed just before the kill may still sit in the pipe. It is read here so that
    // verifyKilled sees it when it decides whether the save was cut off.
    victim->waitForFinished(-1);
    victimLines << QString::fromUtf8(victim->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    delete victim;
    QStringList problems;
    if (!killed)
        problems << QStringLiteral("round %1: the victim ended before it could be killed").arg(round);
    for (QProcess *p : others)
        if (!waitFor(p, "a worker"))
            problems << QStringLiteral("round %1: a worker failed").arg(round);
    StressJournal::Summary summary;
    // The workers of this round may have printed or settled the checks of earlier rounds.
    QStringList journals;
    // For example, round 2 reads worker-1 to worker-6.
    for (int w = 1; w <= 2 * round + 2; ++w)
        journals << journalOf(s, w);
    problems << checkDatabase(s, journals, &summary);
    bool inTransaction = false;
    problems << StressJournal::verifyKilled(victimLines, &inTransaction);
    Database::closeAll();
    std::printf("kill round %d: killed after %d saved checks, %s; %s\n", round + 1, commits,
                inTransaction ? "in the middle of saving the next" : "just after saving the next",
                problems.isEmpty() ? "database sound, nothing half-saved" : "PROBLEMS");
    return problems;
}

int coordinate(Settings s)
{
    // Old worker logs are removed first, so the journals read later hold only this run's commands.
    QDir().mkpath(s.journalDir);
    for (const QString &f : QDir(s.journalDir).entryList({QStringLiteral("worker-*.log")}))
        QFile::remove(QDir(s.journalDir).filePath(f));
    ToolSession::createIfMissing(s.alias);
    ToolSession::connect(s.alias);
    ToolSession::logIn(s.alias, 1);
    HotelGenerator::createMasters();
    // The coordinator closes its connections, so it holds none while the workers run.
    Database::closeAll();

    QStringList problems;
    if (s.killRounds > 0) {
        // The same seed repeats the kill timings of every round.
        std::mt19937_64 rng(s.seed);
        for (int round = 0; round < s.killRounds; ++round)
            problems << killRound(s, round, rng);
    } else {
        QElapsedTimer clock;
        clock.start();
        std::vector<QProcess *> workers;
        QStringList journals;
        for (int w = 1; w <= s.workers; ++w) {
            workers.push_back(startWorker(s, w, false));
            journals << journalOf(s, w);
        }
        for (QProcess *p : workers)
            if (!waitFor(p, "a worker"))
                problems << QStringLiteral("a worker process failed");
        // The time covers the workers only, from the first start until the last ends, not the
        // checks that follow.
        const double seconds = clock.elapsed() / 1000.0;
        StressJournal::Summary summary;
        problems << checkDatabase(s, journals, &summary);
        Database::closeAll();
        std::printf("%d workers x %d commands in %.1f s\n", s.workers, s.commands, seconds);
        std::printf("%-10s %9s %7s\n", "command", "succeeded", "failed");
        // This is the union of both maps' keys, so a kind that only ever failed still gets a row.
        QStringList kinds = summary.succeeded.keys() + summary.failed.keys();
        kinds.removeDuplicates();
        for (const QString &k : kinds)
            std::printf("%-10s %9d %7d\n", qPrintable(k), summary.succeeded.value(k), summary.failed.value(k));
        std::printf("Refused by the program's rules:\n");
        for (auto it = summary.refused.cbegin(); it != summary.refused.cend(); ++it)
            std::printf("  %-60s %6d\n", qPrintable(it.key()), it.value());
    }
    for (const QString &p : problems)
        std::printf("PROBLEM %s\n", qPrintable(p));
    std::printf("%s\n", problems.isEmpty() ? "All invariants hold." : "Invariants broken.");
    // Any problem, from any round or check, makes the exit code 1.
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Several workstations on one database file."));
    parser.addHelpOption();
    // Every option declared through this helper takes a value and falls back to the given default.
    const auto value = [&](const char *name, const char *help, const char *fallback) {
        parser.addOption({QString::fromLatin1(name), QString::fromLatin1(help), QStringLiteral("value"),
                          QString::fromLatin1(fallback)});
    };
    value("alias", "The database's alias (created when missing).", "");
    value("workers", "Worker processes (default 4).", "4");
    value("commands", "Commands per worker (default 1000).", "1000");
    value("seed", "Seed of the workers' choices (default 1).", "1");
    value("kill-rounds", "Instead: rounds of the kill test.", "0");
    value("journal", "Folder of the workers' journals (default: the settings folder's TEMP).", "");
    value("worker", "(internal) Run as worker number n.", "0");
    parser.addOption({QStringLiteral("victim"), QStringLiteral("(internal) Save checks until killed.")});
    parser.addOption({QStringLiteral("busy-fault"),
                      QStringLiteral("(test) The first command of worker 1 finds the write lock held elsewhere.")});
    parser.process(app);

    Settings s;
    // An empty alias prints the help and exits with code 2.
    s.alias = parser.value(QStringLiteral("alias")).toUpper();
    if (s.alias.isEmpty())
        parser.showHelp(2);
    s.workers = parser.value(QStringLiteral("workers")).toInt();
    s.commands = parser.value(QStringLiteral("commands")).toInt();
    s.seed = parser.value(QStringLiteral("seed")).toULongLong();
    s.killRounds = parser.value(QStringLiteral("kill-rounds")).toInt();
    s.busyFault = parser.isSet(QStringLiteral("busy-fault"));
    s.journalDir = parser.value(QStringLiteral("journal"));
    // By default the journals go to a "stress" folder beside the alias's database file.
    if (s.journalDir.isEmpty())
        s.journalDir = QFileInfo(ToolSession::databaseFile(s.alias)).dir().filePath(QStringLiteral("stress"));
    try {
        // A worker number is set only on the command lines built by startWorker, so a run started
        // by hand always coordinates.
        if (const int worker = parser.value(QStringLiteral("worker")).toInt(); worker > 0)
            return runWorker(s, worker, parser.isSet(QStringLiteral("victim")));
        return coordinate(s);
    } catch (const std::exception &e) {
        // Connections are closed before the message is printed and the process exits with code 1.
        Database::closeAll();
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
