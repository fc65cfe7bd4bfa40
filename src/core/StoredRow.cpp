/*
 * Reads one row by its key into a map of column values, and compares two such reads, raising when
 * the row was deleted or differs from what the form first read.
 */
#include "core/StoredRow.h"

#include "platform/Database.h"

RowValues readRow(const QString &db, const QString &table, const QString &keyColumn, const QVariant &key,
                  const QString &columns)
{
    Query q(db);
    q.add(QStringLiteral("select ") + columns + QStringLiteral(" from ") + table + QStringLiteral(" where ") +
          keyColumn + QStringLiteral("=:key"));
    q.bindValue(QStringLiteral("key"), key);
    q.open();
    RowValues row;
    // No matching row gives an empty map, which requireRowAsRead takes to mean the row was
    // deleted.
    if (q.eof())
        return row;
    for (int i = 0; i < q.columnCount(); ++i)
        row.insert(q.columnName(i).toLower(), q.value(i));
    return row;
}

void requireRowAsRead(const RowValues &read, const RowValues &now, const QString &what)
{
    if (now.isEmpty())
        throw DbError(what + QStringLiteral(" no longer exists: it was deleted at another workstation. Nothing was "
                                            "saved."));
    // QVariantMap equality compares every key and value, so one changed column fails the check.
    if (now != read)
        throw DbError(what + QStringLiteral(" was changed at another workstation after this form read it. Nothing "
                                            "was saved: the form now shows it as stored."));
}
