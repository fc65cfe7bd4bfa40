#pragma once
// The program's connections as the login, the main window and the period dialog open them:
// a connection that fails is told to the user. The alias list of the login.

#include <QString>

class QComboBox;

// connectionName is one of ConnectionName's (matched ignoring case). A failure is shown
// ("Connection Failed!!!", "Ado Connection Failed!!!" unless showError is "NO") and gives false.
bool ConnectBde(const QString &connectionName, const QString &alias);
bool ConnectBdeFromFile(const QString &connectionName, const QString &alias);
bool ConnectAdo(const QString &conn, const QString &alias, const QString &serverType, const QString &showError);
// Closes and reopens both connections on the session's alias: the named one, then, only
// when that succeeded, the grid one with its failure message. False after a failure.
bool ReconnectDatabase();
void LoadAliasList(QComboBox *combo);
