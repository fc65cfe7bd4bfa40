#pragma once
// Opening a document with the program the desktop associates with its type (xdg-open).
// As on the desktop, the outcome is not waited for and not reported.

#include <QString>

namespace Shell {
void openDocument(const QString &fileName);
void setOpenProgram(const QString &program); // "xdg-open" unless a test points elsewhere
} // namespace Shell
