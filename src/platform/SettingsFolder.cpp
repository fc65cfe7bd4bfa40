/*
 * Builds the program's paths under one root folder, taken from CORVCOM_HOME or a default under the
 * home folder. root and databasesDir create their folders on every call, so the paths they return
 * exist.
 */
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFileInfo>

namespace SettingsFolder {

QString root()
{
    QString dir = qEnvironmentVariable("CORVCOM_HOME");
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.local/share/corvcom");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

QString path(const QString &relative)
{
    return root() + QLatin1Char('/') + relative;
}

QString databasesDir()
{
    const QString dir = path(QStringLiteral("databases"));
    QDir().mkpath(dir);
    return dir;
}

// The alias is upper-cased, so "shop" and "SHOP" name the same file.
QString databaseFile(const QString &alias)
{
    return databasesDir() + QLatin1Char('/') + alias.toUpper() + QStringLiteral(".db");
}

QStringList databaseAliases()
{
    QStringList aliases;
    // Sorted by file name; completeBaseName strips the ".db" suffix.
    const QFileInfoList files = QDir(databasesDir()).entryInfoList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
    for (const QFileInfo &f : files)
        aliases << f.completeBaseName();
    return aliases;
}

// A fixed path that nothing here creates.
QString systemFolder()
{
    return QStringLiteral("/etc/corvcom");
}

} // namespace SettingsFolder
