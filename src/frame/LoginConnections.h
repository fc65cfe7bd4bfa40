#pragma once
// The program's connections as the login, the main window and the period dialog open them:
// a connection that fails is told to the user. The alias list of the login.

#include <QString>

class QComboBox;

// Each opens its connection on the alias's database. A failure is shown and gives false:
// "Connection Failed!!!" with the reason for the main connection, without it for the user
// administration's, "Ado Connection Failed!!!" for the grid's unless showError is "NO".
bool OpenMainConnection(const QString &alias);
bool OpenUsersConnection(const QString &alias);
bool OpenGridConnection(const QString &alias, const QString &serverType, const QString &showError);
// Closes and reopens both connections on the session's alias: the named one, then, only
// when that succeeded, the grid one with its failure message. False after a failure.
bool ReconnectDatabase();
void LoadAliasList(QComboBox *combo);
