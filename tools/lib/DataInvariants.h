#pragma once
// The rules every database of the program keeps, whatever wrote it and however many
// workstations wrote at once. Each rule is one query over the whole database; a rule
// that holds adds nothing to the list.

#include <QStringList>

// The broken rules, each with a few of the rows that break it; empty when all hold.
QStringList CheckDataInvariants();

// "ok" when the engine finds the file sound, otherwise its first complaints.
QString IntegrityCheck();
