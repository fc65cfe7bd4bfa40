/*
 * Shows a GridModel's rows read-only, with one whole row selectable at a time. Each model reset
 * runs arrange, which hides every column and then shows, orders and titles only the fields named
 * in the column list, in that list's order, before moving to the first row. The current-row
 * readers fall back to row 0 when nothing has been selected yet.
 */
#include "admin/AdminGrid.h"

#include <QHeaderView>

AdminGrid::AdminGrid(const QList<Column> &columns, QWidget *parent)
    : QTableView(parent), m_columns(columns), m_model(new GridModel(this))
{
    setObjectName(QStringLiteral("grid"));
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    // Every load resets the model, so the column layout is rebuilt after each query rather than
    // once at construction.
    connect(m_model, &QAbstractItemModel::modelReset, this, &AdminGrid::arrange);
}

void AdminGrid::load(const QString &connectionName, const QString &sql, const GridModel::Binder &bind)
{
    m_model->load(connectionName, sql, bind);
}

void AdminGrid::arrange()
{
    QHeaderView *header = horizontalHeader();
    QStringList titles;
    // Titles start as the field names so that hidden columns still have one, and every column is
    // hidden first so that only listed fields show.
    for (int c = 0; c < m_model->columnCount(); ++c) {
        titles << m_model->fieldName(c);
        setColumnHidden(c, true);
    }
    int visual = 0;
    for (const Column &column : std::as_const(m_columns)) {
        const int logical = m_model->fieldIndex(column.field);
        // A listed field the query did not return is skipped without using a position: columns {b,
        // a} over fields a, b, c put b first and a second, and leave c hidden.
        if (logical < 0)
            continue;
        setColumnHidden(logical, false);
        header->moveSection(header->visualIndex(logical), visual++);
        titles[logical] = column.title;
    }
    m_model->setTitles(titles);
    resizeColumnsToContents();
    moveTo(0);
}

int AdminGrid::currentRowIndex() const
{
    const int row = currentIndex().row();
    if (row >= 0)
        return row;
    // With no current index yet, row 0 stands in when rows exist, so the buttons act on the first
    // row before any click.
    return m_model->rowCount() > 0 ? 0 : -1;
}

QVariant AdminGrid::current(const QString &field) const
{
    return m_model->valueAt(currentRowIndex(), field);
}

bool AdminGrid::locate(const QString &field, const QVariant &value)
{
    const QString wanted = value.toString();
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->valueAt(row, field).toString().compare(wanted, Qt::CaseInsensitive) == 0) {
            moveTo(row);
            return true;
        }
    return false;
}

void AdminGrid::moveTo(int row)
{
    if (row >= 0 && row < m_model->rowCount())
        setCurrentIndex(m_model->index(row, horizontalHeader()->logicalIndex(0)));
}
