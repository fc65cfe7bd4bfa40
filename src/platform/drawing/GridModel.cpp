#include "platform/drawing/GridModel.h"

#include "platform/Database.h"
#include "platform/Money.h"

#include <QFont>
#include <algorithm>
#include <cmath>
#include <numeric>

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
    std::vector<QVariant> values;
    values.reserve(m_values.size()); // a list read again is mostly as long as before
    for (; !q.eof(); q.next())
        q.moveRowInto(values);
    setValues(fields, std::move(values), yesNoFields);
}

void GridModel::setRows(const QStringList &fields, std::vector<QVariantList> rows, const QStringList &yesNoFields)
{
    std::vector<QVariant> values;
    values.reserve(rows.size() * size_t(fields.size()));
    for (QVariantList &row : rows) {
        row.resize(fields.size());
        for (QVariant &v : row)
            values.push_back(std::move(v));
    }
    setValues(fields, std::move(values), yesNoFields);
}

void GridModel::setValues(const QStringList &fields, std::vector<QVariant> values, const QStringList &yesNoFields)
{
    beginResetModel();
    m_fields = fields;
    m_yesNo.assign(size_t(fields.size()), false);
    for (const QString &field : yesNoFields)
        if (const int column = fieldIndex(field); column >= 0)
            m_yesNo[size_t(column)] = true;
    m_values = std::move(values);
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
    m_order.resize(m_fields.isEmpty() ? 0 : m_values.size() / size_t(m_fields.size()));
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
        if (rx != ry || rx == 0)
            return rx < ry;
        const QPartialOrdering c = QVariant::compare(x, y);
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
    const int col = fieldIndex(field);
    if (row < 0 || row >= int(m_order.size()) || col < 0)
        return QVariant();
    return cell(m_order[row], col);
}

std::vector<double> GridModel::sums(const QStringList &fields) const
{
    std::vector<int> columns;
    for (const QString &field : fields)
        columns.push_back(fieldIndex(field));
    // Compensated, so that the order of the rows does not change the cents of a long column;
    // row after row, as the values are kept.
    std::vector<double> sum(columns.size()), lost(columns.size());
    for (size_t row = 0; row < m_order.size(); ++row)
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i] < 0)
                continue;
            const QVariant &value = cell(int(row), columns[i]);
            const double v = value.typeId() == QMetaType::Double ? *static_cast<const double *>(value.constData())
                                                                 : value.toDouble();
            const double t = sum[i] + v;
            lost[i] += std::abs(sum[i]) >= std::abs(v) ? (sum[i] - t) + v : (v - t) + sum[i];
            sum[i] = t;
        }
    for (size_t i = 0; i < sum.size(); ++i)
        sum[i] += lost[i];
    return sum;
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
