#pragma once
// Closing the business day: the day after the session's business date is stored as config
// CURRENT_DATE, the business date the next login reads.

#include <QDate>
#include <QString>

// Whether the computer's date lets businessDay be closed: it must not be before it.
bool DayCloseAllowedToday(const QDate &businessDay);

// Inside the caller's transaction on dCorvane, whose write lock keeps two workstations from
// both closing the same day: stores the day after businessDay and returns empty, or returns
// why it cannot, with nothing written.
QString CloseBusinessDay(const QDate &businessDay);
