#pragma once
// Creating the database of an alias: the schema, the seed (fiscal years chosen from the
// install date) and the calendar generated from the BS month lengths shipped with the
// program; optionally the demonstration data. Bringing the database of an earlier build up
// to what a new one gets.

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

// Gives the database of an earlier build what a new database gets from the schema and the
// seed without touching its rows: the indexes it lacks, an index whose definition has
// changed built anew, and the configuration items the seed offers in the item editor
// flagged so. An index the file's tables cannot take (a column they lack, rows
// a unique index refuses) is left out. A database that is up to date is only read.
// Returns whether anything was changed.
bool upgrade(Connection &connection);

// The login's patch of a database made before check lines had a type: pdetail gains its
// column type; a database that has it is left as it is.
void addCheckLineType(Connection &connection);

} // namespace DatabaseSetup
