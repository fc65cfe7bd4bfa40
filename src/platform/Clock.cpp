/*
 * Returns the fixed moment while a valid one is set, otherwise the system's current time.
 */
#include "platform/Clock.h"

namespace {
QDateTime &fixedNow()
{
    static QDateTime fixed;
    return fixed;
}
} // namespace

QDateTime Clock::now()
{
    return fixedNow().isValid() ? fixedNow() : QDateTime::currentDateTime();
}

void Clock::set(const QDateTime &fixed)
{
    fixedNow() = fixed;
}
