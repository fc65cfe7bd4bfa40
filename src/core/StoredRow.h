#pragma once
// A row as an edit form read it, so that the form's save writes only over that very row.
// The form reads the row afresh when it opens (never a list's copy, which another
// workstation may have changed since the list was loaded); its save reads the row again
// inside its transaction, under the write lock, and goes on only when both reads are
// equal. Otherwise the save raises, with nothing written, and the form shows the row as
// stored now.

#include <QString>
#include <QVariantMap>

// The row's columns (names in lower case) and their values; empty when there is no row.
using RowValues = QVariantMap;

// The row of table where keyColumn = key, read on the connection named db: the columns
// listed ("*": all of them).
RowValues readRow(const QString &db, const QString &table, const QString &keyColumn, const QVariant &key,
                  const QString &columns = QStringLiteral("*"));

// Inside a save's transaction, `now` being the row read again there: raises, naming the
// row as `what` ("Item 104"), when it was deleted or differs from `read`.
void requireRowAsRead(const RowValues &read, const RowValues &now, const QString &what);
