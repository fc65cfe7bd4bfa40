#pragma once
// The master rows a writing command points at (the business source, a new guest's
// nationality, a sale item), tested inside the command's transaction: a row deleted at
// another workstation after it was picked raises, naming it, before anything is written,
// so no stay or check is ever charged to a number that a later master row could take.
// Deleting a master row is the other side: it goes only while nothing points at it.

#include <QString>
#include <QStringList>

void requireSource(int sourceId);              // 0 is no source: nothing to test
void requireNationality(const QString &natId); // empty is none
void requireItem(int itemId, const QString &particular);

// Whether a row of one of the dependent "table.column"s matches condition: the master row
// it names is in use and may not be deleted.
bool rowInUse(const QString &condition, const QStringList &dependents);

// Deletes the rows of table where condition holds, inside the caller's transaction, unless
// a row of one of the dependent "table.column"s matches the same condition: false then,
// with nothing deleted. Under the transaction's write lock no other workstation can charge
// a stay or a check to the row between the test and the delete.
bool deleteUnlessUsed(const QString &table, const QString &condition, const QStringList &dependents);
