#pragma once
// Creating the database of an alias: the schema, the seed (fiscal years chosen from the
// install date) and the calendar generated from the BS month lengths shipped with the
// program; optionally the demonstration data.

#include <QDate>
#include <QString>

class Connection;

namespace DatabaseSetup {

// Creates the database file (refuses when it exists) and fills it in one transaction.
void createDatabase(const QString &filePath, bool demo, const QDate &installDate);

// Adds the calendar days of BS years not yet stored and replaces the days of every year
// whose stored months differ from the month-length table (a provisional year once its
// published lengths ship). Returns the number of rows written.
int loadCalendar(Connection &connection);

} // namespace DatabaseSetup
