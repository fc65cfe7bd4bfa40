#include "core/DayClose.h"

#include "core/ConfigItems.h"
#include "core/Lookups.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "platform/Clock.h"
#include "platform/Database.h"

namespace {

const QString DateFormat = QStringLiteral("yyyy/MM/dd");

// Why the day after businessDay cannot be stored now; empty when it can.
QString refusalToClose(const QDate &businessDay)
{
    // Without the row the update would change nothing and the close would pass for done.
    if (!RowExists(ConnectionName::Main, QStringLiteral("config"), QStringLiteral("item"),
                   QStringLiteral("item=") + SqlQuote(QStringLiteral("CURRENT_DATE"))))
        return QStringLiteral("The configuration holds no business date (CURRENT_DATE): the day cannot be closed.");
    const QDate stored = DbDate::fromText(GetConfigValue(QStringLiteral("CURRENT_DATE"))).date();
    if (stored.isValid() && stored > businessDay) {
        const QDate readAtLogin = Session::current().storedBusinessDate;
        if (readAtLogin.isValid() && businessDay < readAtLogin)
            return QStringLiteral("The effective date ") + businessDay.toString(DateFormat) +
                   QStringLiteral(", set with Change Effective Date (Alt+Z), is before the stored business date ") +
                   stored.toString(DateFormat) + QStringLiteral(": the day cannot be closed.");
        return QStringLiteral("Another workstation has already closed the day: the business date is now ") +
               stored.toString(DateFormat) + QStringLiteral(". Please log in again.");
    }
    const QDate next = businessDay.addDays(1);
    if (AdToBsDate(next).isEmpty())
        return QStringLiteral("The calendar has no day ") + next.toString(DateFormat) +
               QStringLiteral(": the day cannot be closed.");
    return QString();
}

} // namespace

bool DayCloseAllowedToday(const QDate &businessDay)
{
    return Clock::today() >= businessDay;
}

QString CloseBusinessDay(const QDate &businessDay)
{
    const QString refusal = refusalToClose(businessDay);
    if (refusal.isEmpty())
        // The login reads the date back as this text, whatever the dialect.
        SetConfigValue(QStringLiteral("CURRENT_DATE"), businessDay.addDays(1).toString(DateFormat));
    return refusal;
}
