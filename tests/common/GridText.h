#pragma once
// What a form's grid shows, read the way a user reads it.

#include <QStringList>

class QTableView;

// The texts of the shown column of that title, top to bottom.
QStringList column(QTableView *grid, const QString &title);
