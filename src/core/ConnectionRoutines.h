#pragma once
// Connecting the program's named connections to an alias, the alias's local settings
// file, the work folders, the alias list and the login log. The settings folder is
// SettingsFolder::root(); its fall-back copies come from SettingsFolder::systemFolder().
// File errors reach the caller as std::runtime_error.

#include <QDateTime>
#include <QString>
#include <QStringList>

QString ReadLocalSetting(const QString &key, const QString &alias, const QString &defaultValue);
void EnsureWorkDirs(const QString &name);
// connectionName is one of ConnectionName's (matched ignoring case). Closes and reopens it
// on the alias's database with the credentials of the alias's local settings file; returns
// why that failed, empty when it is connected.
QString OpenAliasConnection(const QString &connectionName, const QString &alias);
// The read-only connection of grids and reports, with the connection string of the dialect;
// false when it could not be opened. For "SQL" the named connection must be open (DbError).
bool OpenAliasGridConnection(const QString &conn, const QString &alias, const QString &serverType);
// The aliases whose names begin with a line of AliasName.txt (made with the line "CORV"
// when missing), making the settings folder's TEMP and ROZ first.
QStringList ListedAliases();
// The login log (userlog): the next login number (one above the highest, 1 for an empty
// log; drawn inside the caller's transaction, under its write lock, so two workstations
// never share it), the row of login sno of the user, stamped now with this workstation
// and its system user, and the stamp of its end.
int NextLoginNumber(const QString &db);
void LogLogin(const QString &db, int sno, int userId);
void LogLogout(const QString &db, int sno, const QDateTime &outDate);
// The user no longer counted as logged in (userlist logedin).
void MarkLoggedOut(const QString &db, int userId);
QString ComputerName();
QString LoginUserName();

// The grid connection's connection string for a dialect ("SQL" or another) and the AUTH
// setting of the alias's local settings file.
QString GridConnectionString(const QString &serverType, const QString &auth, const QString &userName,
                             const QString &password, const QString &alias, const QString &server,
                             const QString &instanceName);
