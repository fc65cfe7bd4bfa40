#pragma once
// One workstation of the stress test: a loop of commands on the shared database (checks
// saved, printed and settled, guests checked in and out, rooms cleaned), each in its own
// transaction as the forms run them. Every command's outcome goes to the journal, one line
// per command, so the coordinator can tell afterwards what each success must have left in
// the database and what each failure must not.

#include "SaleItems.h"

#include <QFile>
#include <QString>
#include <QTextStream>
#include <functional>
#include <memory>
#include <random>
#include <vector>

class PosCheck;

class StressWorker {
public:
    StressWorker(int workerNo, quint64 seed, const QString &journalFile);
    ~StressWorker();

    // Runs the given number of commands; returns how many succeeded.
    int run(int commands);

    // Saves printed 20-line checks without end, writing "begin <marker>" once each
    // transaction has begun and "commit <marker> <number>" after it, for the test that
    // kills the process in the middle of a save.
    [[noreturn]] void saveUntilKilled();

    // For the test of the coordinator: the next command finds the database's write lock
    // held by another connection, as when a workstation keeps it past the busy timeout,
    // and fails at once.
    void holdWriteLockForNextCommand() { m_holdWriteLock = true; }

private:
    class LockHolder;

    bool command(const QString &kind, const QString &subject, const std::function<QString()> &work);
    void saveCheck(int index);
    void printCheck();
    void settleCheck();
    void checkIn(int index);
    void checkOut();
    void cleanRoom();
    // Lines of one order, under its KOT number (none when empty).
    void addLines(int count, const QString &kot);
    QString freeKot();
    QString marker(int index) const;
    int pick(int n) { return int(m_rng() % quint64(n)); }

    int m_workerNo;
    std::mt19937_64 m_rng;
    QFile m_file;
    QTextStream m_journal;
    std::vector<SaleItem> m_items;
    std::unique_ptr<PosCheck> m_check;
    int m_succeeded = 0;
    bool m_holdWriteLock = false;
};
