#pragma once
// Connecting the program's named connections to an alias, the alias's local settings
// file, the work folders, the alias list and the login log. The settings folder is
// SettingsFolder::root(); its fall-back copies come from SettingsFolder::systemFolder().
// File errors reach the caller as std::runtime_error.

#include <QString>

class QComboBox;

QString ReadLocalSetting(const QString &key, const QString &alias, const QString &defaultValue);
void EnsureWorkDirs(const QString &name);
// connectionName is one of ConnectionName's (matched ignoring case). A failure is shown
// ("Connection Failed!!!", "Ado Connection Failed!!!" unless showError is "NO") and gives false.
bool ConnectBde(const QString &connectionName, const QString &alias);
bool ConnectBdeFromFile(const QString &connectionName, const QString &alias);
bool ConnectAdo(const QString &conn, const QString &alias, const QString &serverType, const QString &showError);
// Closes and reopens both connections on the session's alias: the named one, then, only
// when that succeeded, the grid one with its failure message. False after a failure.
bool ReconnectDatabase();
void LoadAliasList(QComboBox *combo);
void LogLogin(const QString &db, int sno, int userId);
QString ComputerName();
QString WindowsUserName();

// The OLE DB connection string for a dialect ("SQL" or another) and the AUTH setting of
// the alias's local settings file.
QString adoConnectionString(const QString &serverType, const QString &auth, const QString &userName,
                            const QString &password, const QString &alias, const QString &server,
                            const QString &instanceName);
