/*
 * Runs a query and holds its result in memory as a table model for a grid view. load copies every
 * row and column name out of the query, marks the columns whose declared type is yes/no, and hands
 * them to setRows, which replaces the data inside one model reset. The loaded rows never move:
 * m_order maps each view row to a loaded row, and applySort rebuilds it whenever rows or the sort
 * text change. data, valueAt and rowCount all read through m_order, so they follow the current
 * sort.
 */
#include "platform/GridModel.h"

#include "platform/Database.h"
#include "platform/Money.h"

#include <QFont>
#include <algorithm>
#include <numeric>

// bind, when given, fills the statement's parameters after the text is set and before the
// statement opens.
void GridModel::load(const QString &connectionName, const QString &sql, const Binder &bind)
{
    Query q(connectionName);
    q.setText(sql);
    if (bind)
        bind(q);
    q.open();
    QStringList fields;
    QStringList yesNoFields;
    for (int i = 0; i < q.columnCount(); ++i) {
        fields << q.columnName(i);
        if (Query::isYesNoType(q.declaredType(i)))
            yesNoFields << q.columnName(i);
    }
    std::vector<QVariantList> rows;
    for (; !q.eof(); q.next()) {
        QVariantList row;
        row.reserve(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            row << q.value(i);
        rows.push_back(std::move(row));
    }
    setRows(fields, std::move(rows), yesNoFields);
}

// Takes the rows by value and moves them in. Yes/no names are matched to fields without regard to
// case, and any name that is not a field is ignored.
void GridModel::setRows(const QStringList &fields, std::vector<QVariantList> rows, const QStringList &yesNoFields)
{
    beginResetModel();
    m_fields = fields;
    // Resized and cleared on every load, so a yes/no flag from an earlier result never carries
    // over to a column that now holds something else.
    m_yesNo.assign(size_t(fields.size()), false);
    for (const QString &field : yesNoFields)
        if (const int column = fieldIndex(field); column >= 0)
            m_yesNo[size_t(column)] = true;
    m_loaded = std::move(rows);
    // Sorting with the sort text already set means a new result keeps the user's current sort
    // column.
    applySort();
    endResetModel();
}

// The whole model is reset because any row may change place.
void GridModel::setSortText(const QString &sort)
{
    beginResetModel();
    m_sort = sort;
    applySort();
    endResetModel();
}

// m_order starts as 0..n-1. The first word of the sort text names the field, and " DESC" anywhere
// in it, in any case, makes the sort descending: "Amount desc" sorts Amount from high to low. An
// empty or unknown field leaves the rows in loaded order.
void GridModel::applySort()
{
    m_order.resize(m_loaded.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    const QString field = m_sort.section(QLatin1Char(' '), 0, 0);
    const int col = fieldIndex(field);
    if (col < 0)
        return;
    const bool descending = m_sort.contains(QLatin1String(" DESC"), Qt::CaseInsensitive);
    // A total order even where the engine stored mixed values in one column: NULL first,
    // then numbers, then everything else (by text where the types do not compare).
    const auto rank = [](const QVariant &v) {
        if (v.isNull())
            return 0;
        const QMetaType t = v.metaType();
        return t == QMetaType::fromType<qlonglong>() || t == QMetaType::fromType<int>() ||
                       t == QMetaType::fromType<double>()
                   ? 1
                   : 2;
    };
    const auto less = [&](const QVariant &x, const QVariant &y) {
        const int rx = rank(x), ry = rank(y);
        // Different ranks compare by rank alone. Two NULLs return 0 < 0, which is false, so they
        // count as equal and keep their loaded order.
        if (rx != ry || rx == 0)
            return rx < ry;
        const QPartialOrdering c = QVariant::compare(x, y);
        if (c == QPartialOrdering::Unordered)
            return x.toString() < y.toString();
        return c == QPartialOrdering::Less;
    };
    // stable_sort keeps the loaded order among equal keys. Descending swaps the arguments instead
    // of reversing the result, so ties stay in loaded order either way.
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        const QVariant &x = m_loaded[a][col];
        const QVariant &y = m_loaded[b][col];
        return descending ? less(y, x) : less(x, y);
    });
}

// Every header section is announced because the column that was bold before loses its font as
// well.
void GridModel::setBoldColumn(int column)
{
    m_boldColumn = column;
    emit headerDataChanged(Qt::Horizontal, 0, qMax(0, columnCount() - 1));
}

// Linear and case-insensitive; returns the first match, or -1 when no field has that name.
int GridModel::fieldIndex(const QString &field) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// row is a view row, so the value follows the current sort. A bad row or an unknown field gives a
// null QVariant.
QVariant GridModel::valueAt(int row, const QString &field) const
{
    const int col = fieldIndex(field);
    if (row < 0 || row >= int(m_order.size()) || col < 0)
        return QVariant();
    return m_loaded[m_order[row]][col];
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

// Yes/no columns show "Yes" for any nonzero value and stay empty for NULL. Money fields show
// masked text and are right-aligned: 1234.5 shows as "1,234.50". Every other role gives no value.
QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const QVariant &v = m_loaded[m_order[index.row()]][index.column()];
    const bool money = m_moneyFields.contains(m_fields[index.column()], Qt::CaseInsensitive);
    if (role == Qt::DisplayRole && m_yesNo[size_t(index.column())] && !v.isNull())
        return v.toInt() != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    if (role == Qt::DisplayRole)
        return money && !v.isNull() ? QVariant(Money::masked(v.toDouble())) : v;
    if (role == Qt::TextAlignmentRole && money)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

// A title replaces the field name at the same position; columns past the end of the title list
// show their field name.
QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_fields.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return section < m_titles.size() ? m_titles[section] : m_fields[section];
    if (role == Qt::FontRole && section == m_boldColumn) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return QVariant();
}
