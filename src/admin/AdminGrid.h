#pragma once
// The read-only grid of the user and rights forms: whole-row selection over a GridModel,
// the columns a form shows in its order and with its titles, and the current row the
// buttons read.

#include "platform/GridModel.h"

#include <QTableView>

class AdminGrid : public QTableView {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString title;
    };
    explicit AdminGrid(const QList<Column> &columns, QWidget *parent = nullptr);

    GridModel *rows() const { return m_model; }
    void load(const QString &connectionName, const QString &sql, const GridModel::Binder &bind = {});

    int currentRowIndex() const; // -1 when the grid is empty
    QVariant current(const QString &field) const;
    // Moves to the first row whose field equals value (text compared ignoring case).
    bool locate(const QString &field, const QVariant &value);
    void moveTo(int row);

private:
    void arrange();

    QList<Column> m_columns;
    GridModel *m_model;
};
