#pragma once
// The read-only data set behind a list grid: the rows of one query, loaded at once,
// with a sort text ("FIELD ASC" / "FIELD DESC") applied in memory. Its yes/no columns
// show "Yes" and "No".

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

class Query;

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Binder = std::function<void(Query &)>;
    explicit GridModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    // Runs the statement on the named connection and keeps its rows; titles default to
    // the column names. A statement error propagates as DbError and keeps the old rows.
    void load(const QString &connectionName, const QString &sql, const Binder &bind = {});
    // No rows (the columns stay), freed at once.
    void clear();
    // Rows that come from elsewhere than one statement (a stored procedure's result);
    // yesNoFields are shown "Yes"/"No".
    void setRows(const QStringList &fields, std::vector<QVariantList> rows, const QStringList &yesNoFields = {});
    void setTitles(const QStringList &titles) { m_titles = titles; }
    void setMoneyColumns(const QStringList &fields) { m_moneyFields = fields; } // shown "###,##0.00"

    QString sortText() const { return m_sort; }
    void setSortText(const QString &sort); // "" keeps the query's own order

    // The title shown in bold: the column the grid was last sorted by (-1: none).
    void setBoldColumn(int column);
    int boldColumn() const { return m_boldColumn; }

    QString fieldName(int column) const { return m_fields.value(column); }
    int fieldIndex(const QString &field) const; // ignoring case; -1 when absent
    QVariant valueAt(int row, const QString &field) const;
    // Fields summed over every row as the rows are taken (NULL counting 0), for totals().
    void setTotalFields(const QStringList &fields) { m_totalFields = fields; }
    // The sums of the total fields over the rows, in their order; 0 for a field that is no
    // column.
    const std::vector<double> &totals() const { return m_totals; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The values row after row in query order, in blocks of rows: a long list grows without
    // moving what it holds.
    struct Values {
        static constexpr size_t BlockRows = 256;
        std::vector<std::vector<QVariant>> blocks;
        size_t rows = 0;
        // The block to append the next row's values to.
        std::vector<QVariant> &nextRow(size_t columns);
        const QVariant &at(size_t row, size_t column, size_t columns) const
        {
            return blocks[row / BlockRows][(row % BlockRows) * columns + column];
        }
    };

    void setValues(const QStringList &fields, Values values, const QStringList &yesNoFields,
                   std::vector<double> totals);
    void applySort();
    // A value by the row's place in query order.
    const QVariant &cell(int loadedRow, int column) const
    {
        return m_values.at(size_t(loadedRow), size_t(column), size_t(m_fields.size()));
    }

    QStringList m_fields;
    QStringList m_titles;
    QStringList m_moneyFields;
    std::vector<bool> m_yesNo; // per column
    Values m_values;
    std::vector<int> m_order; // row indexes in display order
    QStringList m_totalFields;
    std::vector<double> m_totals;
    QString m_sort;
    int m_boldColumn = -1;
};
