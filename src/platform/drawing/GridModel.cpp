/*
 * Holds the rows of one query or caller as a read-only table model for a list grid. load and
 * setRows both gather rows into block-stored Values while ColumnSums totals the chosen columns,
 * then pass both to setValues, which resets the model, swaps in the new values and releases the
 * old ones. applySort rebuilds m_order, a permutation of loaded row numbers, on every reset;
 * rowCount, data and valueAt read through it, so sorting never moves stored values. Field lookups
 * ignore case.
 */
#include "platform/drawing/GridModel.h"

#include "platform/Database.h"
#include "platform/Money.h"

#include <QFont>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <utility>

namespace {

// Sums of some columns, row after row as the rows are taken, while their values are at hand.
// Compensated, so that the order of the rows does not change the cents of a long column.
class ColumnSums {
public:
    // Maps each summed field to its column by a case-insensitive match, -1 when absent; sums and
    // lost parts start at zero, so a missing field reports 0.
    ColumnSums(const QStringList &summed, const QStringList &fields)
    {
        for (const QString &field : summed) {
            const auto at = std::find_if(fields.cbegin(), fields.cend(),
                                         [&](const QString &f) { return f.compare(field, Qt::CaseInsensitive) == 0; });
            m_columns.push_back(at == fields.cend() ? -1 : int(at - fields.cbegin()));
        }
        m_sum.resize(m_columns.size());
        m_lost.resize(m_columns.size());
    }

    // row points at a row's first value. Neumaier summation: the smaller operand's rounded-off
    // bits go to m_lost, e.g. sum 1e16 plus 1 rounds t to 1e16, and m_lost gains (1e16 - t) + 1 =
    // 1.
    void add(const QVariant *row)
    {
        for (size_t i = 0; i < m_columns.size(); ++i) {
            if (m_columns[i] < 0)
                continue;
            const QVariant &value = row[m_columns[i]];
            const double v = value.typeId() == QMetaType::Double ? *static_cast<const double *>(value.constData())
                                                                 : value.toDouble();
            const double t = m_sum[i] + v;
            m_lost[i] += std::abs(m_sum[i]) >= std::abs(v) ? (m_sum[i] - t) + v : (v - t) + m_sum[i];
            m_sum[i] = t;
        }
    }

    // The lost parts are added back only here, once per column.
    std::vector<double> result() const
    {
        std::vector<double> sums(m_sum.size());
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i] = m_sum[i] + m_lost[i];
        return sums;
    }

private:
    std::vector<int> m_columns; // -1: no such column
    // Per summed field: the running sum and the accumulated rounding error.
    std::vector<double> m_sum, m_lost;
};

// The values of a year's rows take milliseconds to free, which the user would wait for
// before the new rows are painted: a long list is freed in the background.
const size_t LongList = 10000; // values

// Takes ownership of the old blocks: a short list is freed on return, a long one is moved behind a
// shared pointer, so the pool task is cheap to copy, and is emptied on a worker thread.
void release(std::vector<std::vector<QVariant>> blocks)
{
    size_t values = 0;
    for (const std::vector<QVariant> &block : blocks)
        values += block.size();
    if (values < LongList)
        return; // freed here
    auto held = std::make_shared<std::vector<std::vector<QVariant>>>(std::move(blocks));
    QThreadPool::globalInstance()->start([held] { *held = {}; });
}

} // namespace

// The count is taken before incrementing, so rows 0, 256, 512… open a block reserved for a whole
// block of rows, e.g. 768 values with 3 columns; the caller appends exactly columns values.
std::vector<QVariant> &GridModel::Values::nextRow(size_t columns)
{
    if (rows++ % BlockRows == 0) {
        blocks.emplace_back();
        blocks.back().reserve(BlockRows * columns);
    }
    return blocks.back();
}

// The statement is run and its columns read before the model is touched, so a failure leaves the
// current rows and totals in place.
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
    Values values;
    ColumnSums sums(m_totalFields, fields);
    for (; !q.eof(); q.next()) {
        std::vector<QVariant> &block = values.nextRow(size_t(fields.size()));
        q.moveRowInto(block);
        // The current row's values end its block, so its first value is fields.size() from the
        // end.
        sums.add(block.data() + block.size() - fields.size());
    }
    setValues(fields, std::move(values), yesNoFields, sums.result());
}

// The columns and the number of totals are kept; the old values are freed here, and applySort
// leaves m_order empty.
void GridModel::clear()
{
    beginResetModel();
    m_values = {};
    std::fill(m_totals.begin(), m_totals.end(), 0.0);
    applySort();
    endResetModel();
}

void GridModel::setRows(const QStringList &fields, std::vector<QVariantList> rows, const QStringList &yesNoFields)
{
    Values values;
    ColumnSums sums(m_totalFields, fields);
    for (QVariantList &row : rows) {
        // Padded or cut to the column count, because cell() reads every row with the same stride.
        row.resize(fields.size());
        sums.add(row.constData());
        std::vector<QVariant> &block = values.nextRow(size_t(fields.size()));
        for (QVariant &v : row)
            block.push_back(std::move(v));
    }
    setValues(fields, std::move(values), yesNoFields, sums.result());
}

void GridModel::setValues(const QStringList &fields, Values values, const QStringList &yesNoFields,
                          std::vector<double> totals)
{
    beginResetModel();
    m_fields = fields;
    // Flags are rebuilt for the new columns; yes/no names that match no column are ignored.
    m_yesNo.assign(size_t(fields.size()), false);
    for (const QString &field : yesNoFields)
        if (const int column = fieldIndex(field); column >= 0)
            m_yesNo[size_t(column)] = true;
    release(std::exchange(m_values, std::move(values)).blocks);
    m_totals = std::move(totals);
    // Sorted inside the reset, so views never see m_order out of step with the values.
    applySort();
    endResetModel();
}

void GridModel::setSortText(const QString &sort)
{
    beginResetModel();
    m_sort = sort;
    applySort();
    endResetModel();
}

void GridModel::applySort()
{
    // With no fields there is no stride, so no rows are shown.
    m_order.resize(m_fields.isEmpty() ? 0 : m_values.rows);
    std::iota(m_order.begin(), m_order.end(), 0);
    // The first word names the field; an empty or unknown one keeps query order.
    const QString field = m_sort.section(QLatin1Char(' '), 0, 0);
    const int col = fieldIndex(field);
    if (col < 0)
        return;
    // Descending swaps the arguments of less, so NULLs go last and stable_sort still keeps ties in
    // query order.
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
        // Two NULLs are equal; different ranks order by rank, e.g. ascending NULL, 5, "abc".
        if (rx != ry || rx == 0)
            return rx < ry;
        const QPartialOrdering c = QVariant::compare(x, y);
        // Types QVariant cannot compare fall back to comparing their text.
        if (c == QPartialOrdering::Unordered)
            return x.toString() < y.toString();
        return c == QPartialOrdering::Less;
    };
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        const QVariant &x = cell(a, col);
        const QVariant &y = cell(b, col);
        return descending ? less(y, x) : less(x, y);
    });
}

void GridModel::setBoldColumn(int column)
{
    m_boldColumn = column;
    // Every title is refreshed; with no columns the range is 0 to 0.
    emit headerDataChanged(Qt::Horizontal, 0, qMax(0, columnCount() - 1));
}

int GridModel::fieldIndex(const QString &field) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant GridModel::valueAt(int row, const QString &field) const
{
    // row is a display row, mapped through m_order to its loaded row.
    const int col = fieldIndex(field);
    if (row < 0 || row >= int(m_order.size()) || col < 0)
        return QVariant();
    return cell(m_order[row], col);
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const QVariant &v = cell(m_order[index.row()], index.column());
    const bool money = m_moneyFields.contains(m_fields[index.column()], Qt::CaseInsensitive);
    // NULL stays empty; any nonzero value shows "Yes".
    if (role == Qt::DisplayRole && m_yesNo[size_t(index.column())] && !v.isNull())
        return v.toInt() != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    if (role == Qt::DisplayRole)
        return money && !v.isNull() ? QVariant(Money::masked(v.toDouble())) : v;
    if (role == Qt::TextAlignmentRole && money)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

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
