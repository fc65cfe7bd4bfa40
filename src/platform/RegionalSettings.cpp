#include "platform/RegionalSettings.h"

#include "platform/SettingsFolder.h"

#include <QSettings>

namespace {

// The file and key of the stored value, as earlier runs wrote them.
QSettings stored()
{
    return QSettings(SettingsFolder::path(QStringLiteral("registry.ini")), QSettings::IniFormat);
}

const QString shortDateKey = QStringLiteral("Control Panel/International/sShortDate");

QStringList &recorded()
{
    static QStringList sections;
    return sections;
}

} // namespace

namespace RegionalSettings {

QString shortDateFormat()
{
    return stored().value(shortDateKey).toString();
}

void setShortDateFormat(const QString &format)
{
    stored().setValue(shortDateKey, format);
}

void broadcastChange(const QString &section)
{
    recorded() << section;
}

QStringList broadcasts()
{
    return recorded();
}

} // namespace RegionalSettings
