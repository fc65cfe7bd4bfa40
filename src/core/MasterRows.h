#pragma once
// The master rows a writing command points at (the business source, a new guest's
// nationality, a sale item), tested inside the command's transaction: a row deleted at
// another workstation after it was picked raises, naming it, before anything is written,
// so no stay or check is ever charged to a number that a later master row could take.

#include <QString>

void requireSource(int sourceId);              // 0 is no source: nothing to test
void requireNationality(const QString &natId); // empty is none
void requireItem(int itemId, const QString &particular);
