/*
 * Shows query results in a read-only table over a GridModel. load hands the connection, the SQL
 * and the binder to the model, and every model reset lays the columns out again through
 * ArrangeGrid with the form's column list and fill field. The current row drives the readers and
 * the movers; when nothing is selected, the first row counts as current. The navigator buttons and
 * the title-click sort only move the selection or change the model's sort text, and the event
 * filter changes the pointer while passing every event on.
 */
#include "frame/MasterGrid.h"

#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QToolButton>

QString nameSearchSql(const QString &table, const QString &field, const QString &text)
{
    // Only the search text has its quotes doubled; the table and the field go in as given.
    // Example: table guests, field guestname, text O'Hara gives "... where (guestname like
    // '%O''Hara%') order by guestname".
    return QStringLiteral("select * from  ") + table + QStringLiteral(" ") + QStringLiteral(" where (") + field +
           QStringLiteral(" like '%") + EscapeQuotes(text) + QStringLiteral("%") + QStringLiteral("'") +
           QStringLiteral(")") + QStringLiteral(" order by ") + field;
}

MasterGrid::MasterGrid(const QList<GridColumn> &columns, QWidget *parent)
    : QTableView(parent), m_columns(columns), m_model(new GridModel(this))
{
    setObjectName(QStringLiteral("grid"));
    setModel(m_model);
    PrepareReadOnlyGrid(this);
    // Both filters feed eventFilter, which sets the pointer on mouse release.
    horizontalHeader()->installEventFilter(this);
    viewport()->installEventFilter(this);
    // Each load resets the model, so the columns' order, titles and widths are set again for the
    // new rows.
    connect(m_model, &QAbstractItemModel::modelReset, this, &MasterGrid::arrange);
}

void MasterGrid::load(const QString &connectionName, const QString &sql, const GridModel::Binder &bind)
{
    m_model->load(connectionName, sql, bind);
}

void MasterGrid::makeSortable()
{
    horizontalHeader()->setSectionsClickable(true);
    // Queued: the header finishes its click before the rows and the sections are laid out anew.
    connect(
        horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { SortGridByTitle(this, column); },
        Qt::QueuedConnection);
}

void MasterGrid::arrange()
{
    ArrangeGrid(this, m_model, m_columns, m_fillField);
}

int MasterGrid::currentRowIndex() const
{
    const int row = currentIndex().row();
    if (row >= 0)
        return row;
    // With no current index the first row stands in, so current() reads row 0 of a freshly loaded
    // grid; -1 comes only from an empty grid.
    return m_model->rowCount() > 0 ? 0 : -1;
}

QVariant MasterGrid::current(const QString &field) const
{
    return m_model->valueAt(currentRowIndex(), field);
}

bool MasterGrid::locate(const QString &field, const QVariant &value)
{
    const QString wanted = value.toString();
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->valueAt(row, field).toString().compare(wanted, Qt::CaseInsensitive) == 0) {
            // logicalIndex(0) is the column shown leftmost even after sections were moved, so the
            // cursor lands in the first visible cell.
            setCurrentIndex(m_model->index(row, horizontalHeader()->logicalIndex(0)));
            return true;
        }
    return false;
}

void MasterGrid::moveBy(int rows)
{
    // Clamped to the rows: up 1 from row 0 stays on row 0, and down 3 from row 8 of 10 stops on
    // row 9.
    const int row = qBound(0, currentRowIndex() + rows, m_model->rowCount() - 1);
    if (row >= 0)
        setCurrentIndex(m_model->index(row, horizontalHeader()->logicalIndex(0)));
}

void MasterGrid::moveTo(bool last)
{
    if (m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(last ? m_model->rowCount() - 1 : 0, horizontalHeader()->logicalIndex(0)));
}

QList<QToolButton *> MasterGrid::navigatorButtons(QWidget *parent)
{
    const auto button = [parent](const QString &name, QStyle::StandardPixmap icon, const auto &move) {
        auto *b = new QToolButton(parent);
        b->setObjectName(name);
        b->setIcon(parent->style()->standardIcon(icon));
        b->setFocusPolicy(Qt::NoFocus);
        // parent is the connection's context, so the buttons stop calling this grid's movers once
        // parent is destroyed.
        QObject::connect(b, &QToolButton::clicked, parent, move);
        return b;
    };
    return {button(QStringLiteral("navFirst"), QStyle::SP_MediaSkipBackward, [this] { moveTo(false); }),
            button(QStringLiteral("navPrior"), QStyle::SP_MediaSeekBackward, [this] { moveBy(-1); }),
            button(QStringLiteral("navNext"), QStyle::SP_MediaSeekForward, [this] { moveBy(1); }),
            button(QStringLiteral("navLast"), QStyle::SP_MediaSkipForward, [this] { moveTo(true); })};
}

bool MasterGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The pointer shows a hand after a click on the titles (they sort), the arrow after one on the rows.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == horizontalHeader() && horizontalHeader()->sectionsClickable())
            setCursor(Qt::PointingHandCursor);
        else if (watched == viewport())
            unsetCursor();
    }
    // The filter only watches; every event goes on to the base handling.
    return QTableView::eventFilter(watched, event);
}
