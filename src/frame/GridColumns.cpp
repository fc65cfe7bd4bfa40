#include "frame/GridColumns.h"

#include "platform/drawing/GridModel.h"

#include <QHeaderView>
#include <QTableView>

void PrepareReadOnlyGrid(QTableView *view)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(true);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setStretchLastSection(true);
    // Columns take the width of the first rows, two screens of them, not of a thousand: a
    // list of a year's rows is sized in the time of a screenful.
    view->horizontalHeader()->setResizeContentsPrecision(50);
}

void ArrangeGrid(QTableView *view, GridModel *model, const QList<GridColumn> &columns, const QString &fillField)
{
    QHeaderView *header = view->horizontalHeader();
    if (!columns.isEmpty()) {
        QStringList titles;
        for (int c = 0; c < model->columnCount(); ++c) {
            titles << model->fieldName(c);
            view->setColumnHidden(c, true);
        }
        int visual = 0;
        for (const GridColumn &column : columns) {
            const int logical = model->fieldIndex(column.field);
            if (logical < 0)
                continue;
            view->setColumnHidden(logical, false);
            header->moveSection(header->visualIndex(logical), visual++);
            titles[logical] = column.title;
        }
        model->setTitles(titles);
    }
    const int fill = model->fieldIndex(fillField);
    if (fill >= 0) {
        header->setStretchLastSection(false);
        view->resizeColumnsToContents();
        header->setSectionResizeMode(fill, QHeaderView::Stretch);
    } else {
        view->resizeColumnsToContents();
        // Sizing to the new rows leaves the last column at its content width: stretch it again.
        header->setStretchLastSection(false);
        header->setStretchLastSection(true);
    }
    if (model->rowCount() > 0)
        view->setCurrentIndex(model->index(0, header->logicalIndex(0)));
}
