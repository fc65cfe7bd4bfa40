#pragma once
// Opening a document with the program the desktop associates with its type (xdg-open),
// and the desktop's calculator. As on the desktop, the outcome is not waited for and not
// reported.

#include <QString>

namespace Shell {
void openDocument(const QString &fileName);
void setOpenProgram(const QString &program); // "xdg-open" unless a test points elsewhere
// Starts the first installed of the common desktop calculators; with none installed nothing
// happens. Returns the program started, empty when none.
QString openCalculator();
} // namespace Shell
