#pragma once
// The read-only grid of the master lists and lookups: whole-row selection over a
// GridModel, the columns a master shows in its order and with its titles, and the
// current row that the buttons and the lookups' result fields read.

#include "frame/GridColumns.h"
#include "platform/GridModel.h"

#include <QList>
#include <QTableView>

// "select * from <table> where (<field> like '%<text>%') order by <field>": the query of
// the master lists and lookups that search one name column.
QString nameSearchSql(const QString &table, const QString &field, const QString &text);

class MasterGrid : public QTableView {
    Q_OBJECT
public:
    // With no columns every field of the query is shown under its own name.
    explicit MasterGrid(const QList<GridColumn> &columns, QWidget *parent = nullptr);

    GridModel *rows() const { return m_model; }
    void load(const QString &connectionName, const QString &sql);
    // A title click sorts by that column and turns the direction on the next click.
    void makeSortable();

    int currentRowIndex() const; // -1 when the grid is empty
    QVariant current(const QString &field) const;
    // Moves to the first row whose field equals value (text compared ignoring case).
    bool locate(const QString &field, const QVariant &value);
    void moveBy(int rows);  // navigator: prior/next
    void moveTo(bool last); // navigator: first/last

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arrange();

    QList<GridColumn> m_columns;
    GridModel *m_model;
};
