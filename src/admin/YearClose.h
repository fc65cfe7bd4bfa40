#pragma once
// Closing the fiscal year: on the first day of the new fiscal year, config PREFIX moves to
// the next year's code and the user is logged out; the next login opens the new year.

#include <QString>

// db is the connection of the statements, prefix the current fiscal-year code, serverType
// the dialect ("ORACLE" or any other); copyStock changes nothing. True when the year was
// closed: the session then holds the new prefix and the caller ends the program.
bool YearCloseRoutine(const QString &db, const QString &prefix, const QString &serverType, int copyStock);
