#pragma once
// Reading the workers' journals back against the database: what every command that
// reported success must have left there whole, what every failure must not have left,
// and that no document number or key was handed out twice. A command may fail only by
// one of the program's own rules (another workstation got there first); any other reason,
// a busy database or a broken constraint among them, is a fault.

#include <QMap>
#include <QString>
#include <QStringList>

namespace StressJournal {

struct Summary {
    QMap<QString, int> succeeded; // by command
    QMap<QString, int> failed;
    QMap<QString, int> refused; // by command and the rule that refused it ("check: ...")
    QStringList problems;       // empty when every command left what it reported
};

Summary verify(const QStringList &journalFiles);

// The victim of the kill test wrote "begin <marker>" and "commit <marker> <number>" lines:
// every committed check must be there with its 20 lines, the one it was killed in must not
// be there at all.
// inTransaction tells whether the kill came before the last begun save was committed.
QStringList verifyKilled(const QStringList &victimLines, bool *inTransaction);

} // namespace StressJournal
