#pragma once
// What the tools need before they can run the program's commands: the connections on an
// alias's database file and the session the login would leave.

#include <QDate>
#include <QString>

namespace ToolSession {

// The database file of an alias in the settings folder.
QString databaseFile(const QString &alias);
// Creates the database as "corvane --create-database" does, when the file does not exist.
void createIfMissing(const QString &alias);
// Opens dCorvane and the read-only aCorvane on the alias's database.
void connect(const QString &alias);
// Installs the session of a login: the user, firm 1, the fiscal year, the configuration,
// the business date (config CURRENT_DATE when date is invalid) and its report period.
void logIn(const QString &alias, int userId, const QDate &date = QDate());
// Sets the business date for the commands that follow, as the day close does.
void setBusinessDate(const QDate &date);

} // namespace ToolSession
