#include "platform/Registry.h"

#include "platform/SettingsFolder.h"

#include <QSettings>

namespace {

// "\Control Panel\International\" + "sShortDate" -> "Control Panel/International/sShortDate"
QString settingsKey(const QString &key, const QString &name)
{
    QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    parts << name;
    return parts.join(QLatin1Char('/'));
}

QStringList &recorded()
{
    static QStringList sections;
    return sections;
}

QString filePath()
{
    return SettingsFolder::path(QStringLiteral("registry.ini"));
}

} // namespace

namespace Registry {

QString readString(const QString &key, const QString &name)
{
    return QSettings(filePath(), QSettings::IniFormat).value(settingsKey(key, name)).toString();
}

void writeString(const QString &key, const QString &name, const QString &value)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue(settingsKey(key, name), value);
}

void broadcastSettingChange(const QString &section)
{
    recorded() << section;
}

QStringList broadcasts()
{
    return recorded();
}

} // namespace Registry
