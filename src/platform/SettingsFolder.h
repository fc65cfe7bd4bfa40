#pragma once
// The install folder of the program: $CORVCOM_HOME when set, otherwise
// ~/.local/share/corvcom. The embedded databases are databases/<ALIAS>.db in it.

#include <QString>
#include <QStringList>

namespace SettingsFolder {
QString root();                              // created when missing
QString path(const QString &relative);       // root + "/" + relative
QString databasesDir();                      // created when missing
QString databaseFile(const QString &alias);  // databasesDir()/<ALIAS>.db
QStringList databaseAliases();               // the aliases of the stored databases, sorted
QString systemFolder();                      // the fall-back folder for system-wide files
}
