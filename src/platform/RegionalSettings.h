#pragma once
// The user's regional settings: the short date format that the program sets at start. It is
// kept in registry.ini in the settings folder. The setting-change broadcast is only
// recorded: nothing on this platform listens for it.

#include <QString>
#include <QStringList>

namespace RegionalSettings {
QString shortDateFormat(); // empty when never set
void setShortDateFormat(const QString &format);
void broadcastChange(const QString &section);
QStringList broadcasts(); // the sections broadcast during this run, in order
} // namespace RegionalSettings
