/*
 * Checks the stress workers' journals against the database. verify first gathers the subjects of
 * successful settles and check-outs. It then sorts every failure by the refusal rules and looks
 * for rows the failure left behind. Next it confirms the rows, receipts, stays and line counts
 * each success reported, and that no number repeats. verifyKilled reads the begin and commit lines
 * of a killed writer. Every test is a count(*) query run through the count helper.
 */
#include "StressJournal.h"

#include "platform/Database.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {

// Binds the values as p0, p1, … in list order, so the SQL must name its parameters to match.
// Returns the first column of the result as an int.
int count(const QString &sql, const QStringList &values)
{
    Query q;
    q.add(sql);
    for (int i = 0; i < values.size(); ++i)
        q.bind(QStringLiteral("p%1").arg(i), values[i]);
    q.open();
    return q.value(0).toInt();
}

// One journal line. ok is true only when the first word is exactly "ok"; kind is the command;
// subject is its key (a check marker, check number or stay id); outcome holds the remaining words.
struct Entry {
    bool ok = false;
    QString kind;
    QString subject;
    QStringList outcome;
};

// Entries keep file order, then line order, so the order of the files decides which journal's
// entries come first.
std::vector<Entry> readJournals(const QStringList &files)
{
    std::vector<Entry> entries;
    for (const QString &name : files) {
        QFile f(name);
        // A file that cannot be opened is skipped without a word.
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QStringList words = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Lines with fewer than three words (status, kind, subject) are dropped.
            if (words.size() < 3)
                continue;
            // For example, "ok checkout S C R" gives ok true, kind checkout, subject S and outcome
            // [C, R].
            entries.push_back({words[0] == QLatin1String("ok"), words[1], words[2], words.mid(3)});
        }
    }
    return entries;
}

// The program's refusals each command may meet when another workstation got there first:
// the user is told why and nothing is written.
struct Rule {
    const char *command;
    const char *name;
    const char *text; // a pattern of the refusal's text
};

// The patterns are anchored at the start, so a reason must begin with the refusal text. A rule
// applies only to its own command, which is why check and print each carry the KOT pattern.
const Rule refusalRules[] = {
    {"check", "the table has an open check already",
     R"(^Table \S+ has the open check \S+ already, saved at another workstation\b)"},
    {"check", "the KOT number was saved meanwhile", R"(^KOT/BOT Already Exists\b)"},
    {"print", "the check was changed after it was loaded",
     R"(^Check \S+ was (saved again|printed) at another workstation after it was loaded\b)"},
    {"print", "the room check's guest has left", R"(^Guest \d+ .*has (checked out of|moved from) room \d+\b)"},
    {"print", "the KOT number was saved meanwhile", R"(^KOT/BOT Already Exists\b)"},
    {"settle", "the check is no longer waiting for settlement", R"(^Check \S+ is not waiting for settlement\b)"},
    {"settle", "the check was paid at the guest's check-out", R"(^Check \S+ was paid at the guest's check-out\b)"},
    {"settle", "the room has no guest", R"(^Room \d+ has no guest staying in it\.$)"},
    {"checkin", "the room is no longer vacant", R"(^Room \d+ is no longer vacant$)"},
    {"checkout", "the stay was checked out already",
     R"(^This stay has been checked out already at another workstation\b)"},
    {"checkout", "the room no longer holds the guest", R"(^Room \d+ no longer holds guest \d+\b)"},
    {"clean", "the room is no longer dirty", R"(^Room \d+ is no longer VD\b)"},
};

// The rule that refused a command; empty when the reason is none of the program's rules.
QString refusingRule(const QString &command, const QString &reason)
{
    // The first matching rule in table order wins; each pattern is compiled again on every call.
    for (const Rule &rule : refusalRules)
        if (command == QLatin1String(rule.command) &&
            QRegularExpression(QString::fromUtf8(rule.text)).match(reason).hasMatch())
            return QString::fromUtf8(rule.name);
    return QString();
}

// What a failed command could have left behind, unless a command that succeeded did the same.
QString leftBehind(const Entry &e, const QSet<QString> &settled, const QSet<QString> &checkedOut)
{
    if (e.kind == QLatin1String("check")) {
        // For a failed check, any posbook row carrying its marker in cvr means something of it was
        // stored.
        if (count(QStringLiteral("select count(*) from posbook where cvr=:p0"), {e.subject}) != 0)
            return QStringLiteral("a check");
    } else if (e.kind == QLatin1String("checkin")) {
        // Guests are found by the name prefix "STRESS <subject> ", which is the naming the verify
        // pass also uses for successful check-ins.
        if (count(QStringLiteral("select count(*) from register where guestname like :p0"),
                  {QStringLiteral("STRESS ") + e.subject + QStringLiteral(" %")}) != 0)
            return QStringLiteral("guests");
    } else if (e.kind == QLatin1String("settle") && !settled.contains(e.subject)) {
        if (count(QStringLiteral("select count(*) from posbook where inv_no=:p0 and settled=1"), {e.subject}) != 0)
            return QStringLiteral("the check settled");
        if (count(QStringLiteral("select count(*) from receipt where inv_no=:p0"), {e.subject}) != 0)
            return QStringLiteral("a receipt");
    } else if (e.kind == QLatin1String("checkout") && !checkedOut.contains(e.subject)) {
        // A stay counts as checked out when its inhouse row is flagged or any checkout row names
        // it. The cast lets checkout.chkinid be compared as text.
        if (count(QStringLiteral("select count(*) from inhouse i where chkinid=:p0 and (checkout<>0 or exists (select "
                                 "1 from checkout c where c.chkinid=cast(i.chkinid as text)))"),
                  {e.subject}) != 0)
            return QStringLiteral("the stay checked out");
    }
    // A print that failed is found by its check's lines and number, which only the commands
    // that succeeded account for; the cleaning of a room is a single guarded statement.
    return QString();
}

} // namespace

namespace StressJournal {

Summary verify(const QStringList &journalFiles)
{
    Summary s;
    const std::vector<Entry> entries = readJournals(journalFiles);
    QSet<QString> settled, checkedOut; // the checks and stays of the commands that succeeded
    // First pass: only the subjects of successful settles and check-outs, which leftBehind needs
    // before any failure is judged.
    for (const Entry &e : entries)
        if (e.ok && e.kind == QLatin1String("settle"))
            settled.insert(e.subject);
        else if (e.ok && e.kind == QLatin1String("checkout"))
            checkedOut.insert(e.subject);
    // Each failure is counted under its rule or listed as a problem, and is then checked for
    // leftovers on its own. A properly refused command that still wrote rows is therefore a
    // problem too.
    for (const Entry &e : entries) {
        if (e.ok)
            continue;
        const QString reason = e.outcome.join(QLatin1Char(' '));
        if (const QString rule = refusingRule(e.kind, reason); !rule.isEmpty())
            s.refused[e.kind + QStringLiteral(": ") + rule]++;
        else
            s.problems << QStringLiteral("%1 %2 failed for a reason that is no rule of the program: %3")
                              .arg(e.kind, e.subject, reason);
        if (const QString left = leftBehind(e, settled, checkedOut); !left.isEmpty())
            s.problems << QStringLiteral("failed %1 %2 left %3 behind").arg(e.kind, e.subject, left);
    }
    QSet<QString> numbers; // documents and keys handed out by successful commands
    // Records a number and reports a repeat. An empty value or "-" means no number was given, as
    // with a check-out that has no receipt.
    const auto handedOut = [&](const QString &number) {
        if (number.isEmpty() || number == QLatin1String("-"))
            return;
        if (numbers.contains(number))
            s.problems << QStringLiteral("%1 was handed out twice").arg(number);
        numbers.insert(number);
    };
    // The markers of checks that a worker saved successfully; prints of any other check are kept
    // out of the line totals.
    QSet<QString> saved; // the markers of the checks saved by the workers
    for (const Entry &e : entries)
        if (e.ok && e.kind == QLatin1String("check"))
            saved.insert(e.subject);
    QMap<QString, int> linesOf;    // check marker: lines reported
    QMap<QString, QString> lastNo; // check marker: its last number
    for (const Entry &e : entries) {
        (e.ok ? s.succeeded : s.failed)[e.kind]++;
        if (!e.ok)
            continue;
        if (e.kind == QLatin1String("check")) {
            // Lines add up across the check's save and all of its prints. outcome[0] is the check
            // number and outcome[1] its line count.
            linesOf[e.subject] += e.outcome.value(1).toInt();
            if (!lastNo.contains(e.subject)) // a print, read first from another journal, renumbered it
                lastNo[e.subject] = e.outcome.value(0);
            // A saved check's number goes into the duplicate test only when its characters at
            // positions 2 and 3 are "SP".
            if (e.outcome.value(0).mid(2, 2) == QLatin1String("SP"))
                handedOut(e.outcome.value(0));
        } else if (e.kind == QLatin1String("print")) {
            // A print's outcome is [?, new number, lines]. The new number is tested for repeats
            // even when the check was not saved by a worker.
            handedOut(e.outcome.value(1));
            if (!saved.contains(e.subject))
                continue; // a check the stress test found in the database, not one it saved
            linesOf[e.subject] += e.outcome.value(2).toInt();
            lastNo[e.subject] = e.outcome.value(1);
        } else if (e.kind == QLatin1String("settle")) {
            // A successful settle must leave exactly one settled posbook row under the check
            // number. A cash settle must also leave one Settle receipt with the reported number.
            if (count(QStringLiteral("select count(*) from posbook where inv_no=:p0 and settled=1"), {e.subject}) != 1)
                s.problems << QStringLiteral("settled check %1 is not settled").arg(e.subject);
            if (e.outcome.value(0) == QLatin1String("cash")) {
                handedOut(e.outcome.value(1));
                if (count(QStringLiteral("select count(*) from receipt where r_no=:p0 and inv_no=:p1 and "
                                         "r_type='Settle'"),
                          {e.outcome.value(1), e.subject}) != 1)
                    s.problems
                        << QStringLiteral("receipt %1 of check %2 is missing").arg(e.outcome.value(1), e.subject);
            }
        } else if (e.kind == QLatin1String("checkin")) {
            const QString names = QStringLiteral("STRESS ") + e.subject + QStringLiteral(" %");
            const int guests = count(QStringLiteral("select count(*) from register where guestname like :p0"), {names});
            // The outcome has one word per stay, "chkinid:guestid:roomno", so its size is the
            // number of guests the check-in made.
            if (guests != e.outcome.size())
                s.problems << QStringLiteral("check-in %1 has %2 guests of %3")
                                  .arg(e.subject)
                                  .arg(guests)
                                  .arg(e.outcome.size());
            for (const QString &stay : e.outcome) {
                const QStringList parts = stay.split(QLatin1Char(':'));
                handedOut(QStringLiteral("stay ") + parts.value(0));
                handedOut(QStringLiteral("guest ") + parts.value(1));
                // The three parts are bound in order as p0, p1 and p2: stay, guest and room.
                if (count(QStringLiteral("select count(*) from inhouse where chkinid=:p0 and guestid=:p1 and "
                                         "roomno=:p2"),
                          parts) != 1)
                    s.problems << QStringLiteral("stay %1 of check-in %2 is missing").arg(stay, e.subject);
            }
        } else if (e.kind == QLatin1String("checkout")) {
            // The outcome is [check-out id, receipt number or "-"]. Both are tested for repeats,
            // and "-" is ignored.
            handedOut(e.outcome.value(0));
            handedOut(e.outcome.value(1));
            if (count(QStringLiteral("select count(*) from checkout c join inhouse i on c.chkinid=cast(i.chkinid as "
                                     "text) where c.chkoutid=:p0 and i.chkinid=:p1 and i.checkout=1"),
                      {e.outcome.value(0), e.subject}) != 1)
                s.problems << QStringLiteral("check-out %1 of stay %2 is missing").arg(e.outcome.value(0), e.subject);
            if (e.outcome.value(1) != QLatin1String("-") &&
                count(QStringLiteral("select count(*) from receipt where r_no=:p0 and inv_no=:p1 and "
                                     "r_type='Checkout'"),
                      {e.outcome.value(1), e.outcome.value(0)}) != 1)
                s.problems << QStringLiteral("receipt %1 of check-out %2 is missing")
                                  .arg(e.outcome.value(1), e.outcome.value(0));
        }
    }
    // A saved check is there under its last number with every line it was given.
    for (auto it = linesOf.cbegin(); it != linesOf.cend(); ++it) {
        // Each check must be stored exactly once under its marker and last number, with as many
        // pdetail lines as were reported in total.
        const QString number = lastNo.value(it.key());
        if (count(QStringLiteral("select count(*) from posbook where cvr=:p0 and inv_no=:p1"), {it.key(), number}) != 1)
            s.problems << QStringLiteral("check %1 is not stored as %2").arg(it.key(), number);
        else if (const int lines = count(QStringLiteral("select count(*) from pdetail where inv_no=:p0"), {number});
                 lines != it.value())
            s.problems << QStringLiteral("check %1 has %2 lines of %3").arg(number).arg(lines).arg(it.value());
    }
    return s;
}

// Walks the lines in order. begun holds the marker of a begin that has no commit yet. Each "commit
// marker number" line must find exactly one check with exactly 20 pdetail lines.
QStringList verifyKilled(const QStringList &victimLines, bool *inTransaction)
{
    QStringList problems;
    QString begun;
    for (const QString &line : victimLines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("begin")) {
            begun = words.value(1);
        } else if (words.value(0) == QLatin1String("commit")) {
            // A commit clears begun, so at the end only an unfinished begin remains.
            begun.clear();
            if (count(QStringLiteral("select count(*) from posbook b where b.cvr=:p0 and b.inv_no=:p1 and (select "
                                     "count(*) from pdetail d where d.inv_no=b.inv_no)=20"),
                      {words.value(1), words.value(2)}) != 1)
                problems << QStringLiteral("committed check %1 is not whole").arg(words.value(2));
        }
    }
    // Killed between "begin" and "commit": the check may have been committed just before
    // the kill, but then whole; otherwise nothing of it may be there.
    *inTransaction =
        !begun.isEmpty() && count(QStringLiteral("select count(*) from posbook where cvr=:p0"), {begun}) == 0;
    // If the open marker's check is present, every row of it must hold exactly 20 lines; otherwise
    // it was half saved.
    if (!begun.isEmpty() &&
        count(QStringLiteral("select count(*) from posbook b where b.cvr=:p0 and (select count(*) from pdetail d "
                             "where d.inv_no=b.inv_no)<>20"),
              {begun}) != 0)
        problems << QStringLiteral("check %1 was half saved").arg(begun);
    return problems;
}

} // namespace StressJournal
