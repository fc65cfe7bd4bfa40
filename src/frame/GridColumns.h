#pragma once
// What the read-only grids of the lists, lookups and reports share: whole-row selection
// without editing, and the columns a form shows, in its order and under its titles.

#include <QList>
#include <QString>

class GridModel;
class QTableView;

struct GridColumn {
    QString field;
    QString title;
};

// Read-only, whole rows, one at a time, compact lines without row numbers, each cell one
// line of text cut short with "..." where it does not fit.
void PrepareReadOnlyGrid(QTableView *view);

// After the model was loaded: only the listed fields, in their order and under their titles
// (with no columns every field under its own name), sized to the new rows, the first row current.
// The column of fillField (the last column when none is named) takes the width left over.
void ArrangeGrid(QTableView *view, GridModel *model, const QList<GridColumn> &columns,
                 const QString &fillField = QString());

// Widens the grid's window until its columns show whole, inside the screen: a list of long
// names or addresses shows its last columns without scrolling where the screen has room. A
// window centred by its opener stays centred; one placed by it keeps its left edge.
void WidenToColumns(QTableView *grid);
