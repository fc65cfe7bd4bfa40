#pragma once
// The per-user registry of settings: an INI file in the settings folder. A key is a path
// such as "\Control Panel\International\"; a value is a text under it. The setting-change
// broadcast is only recorded: nothing on this platform listens for it.

#include <QString>
#include <QStringList>

namespace Registry {
QString readString(const QString &key, const QString &name);                     // empty when missing
void writeString(const QString &key, const QString &name, const QString &value); // creates the key
void broadcastSettingChange(const QString &section);
QStringList broadcasts(); // the sections broadcast during this run, in order
} // namespace Registry
