/*
 * Collects the display texts of every shown column whose header equals the title, row by row;
 * hidden columns are skipped, and a second matching column appends after the first.
 */
#include "GridText.h"

#include <QAbstractItemModel>
#include <QTableView>

QStringList column(QTableView *grid, const QString &title)
{
    QStringList texts;
    auto *model = grid->model();
    for (int c = 0; c < model->columnCount(); ++c)
        if (!grid->isColumnHidden(c) && model->headerData(c, Qt::Horizontal).toString() == title)
            for (int row = 0; row < model->rowCount(); ++row)
                texts << model->index(row, c).data().toString();
    return texts;
}
