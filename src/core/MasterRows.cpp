/*
 * Guards writes and deletes against master rows that other workstations change. The require
 * functions count the matching row of bsource, nation or pitem and throw DbError naming it when
 * none is left. deleteUnlessUsed deletes a master row only when rowInUse finds no dependent row
 * matching the same condition.
 */
#include "core/MasterRows.h"

#include "core/SqlRoutines.h"
#include "platform/Database.h"

#include <QVariant>
#include <algorithm>

namespace {

void requireRow(const QString &table, const QString &column, const QVariant &key, const QString &what)
{
    Query q(ConnectionName::Main);
    // Table and column are pasted into the statement text; only the key value is bound.
    q.add(QStringLiteral("select count(*) as n from ") + table + QStringLiteral(" where ") + column +
          QStringLiteral("=:key"));
    q.bindValue(QStringLiteral("key"), key);
    q.open();
    if (q.integer(QStringLiteral("n")) == 0)
        throw DbError(what + QStringLiteral(" no longer exists: it was deleted at another workstation. Nothing was "
                                            "saved."));
}

} // namespace

void requireSource(int sourceId)
{
    if (sourceId != 0)
        requireRow(QStringLiteral("bsource"), QStringLiteral("sourceid"), sourceId,
                   QStringLiteral("Business source %1").arg(sourceId));
}

void requireNationality(const QString &natId)
{
    if (!natId.isEmpty())
        requireRow(QStringLiteral("nation"), QStringLiteral("natid"), natId,
                   QStringLiteral("Nationality %1").arg(natId));
}

void requireItem(int itemId, const QString &particular)
{
    requireRow(QStringLiteral("pitem"), QStringLiteral("itemid"), itemId,
               QStringLiteral("Item %1 %2").arg(itemId).arg(particular));
}

bool rowInUse(const QString &condition, const QStringList &dependents)
{
    return std::any_of(dependents.begin(), dependents.end(), [&](const QString &dependent) {
        // Each entry is split at its first dot, so "posbook.sourceid" tests table posbook, column
        // sourceid; any_of stops at the first table that has a match.
        return RowExists(ConnectionName::Main, dependent.section(QLatin1Char('.'), 0, 0),
                         dependent.section(QLatin1Char('.'), 1), condition);
    });
}

bool deleteUnlessUsed(const QString &table, const QString &condition, const QStringList &dependents)
{
    const bool inUse = rowInUse(condition, dependents);
    if (!inUse)
        DeleteRows(table, ConnectionName::Main, condition);
    return !inUse;
}
