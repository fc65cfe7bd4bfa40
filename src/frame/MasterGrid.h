#pragma once
// The read-only grid of the master lists, the lookups and the user and rights forms:
// whole-row selection over a GridModel, the columns a form shows in its order and with its
// titles, and the current row that the buttons and the lookups' result fields read.

#include "frame/GridColumns.h"
#include "platform/drawing/GridModel.h"

#include <QList>
#include <QTableView>

class QToolButton;

// "select * from <table> where (<field> like '%<text>%') order by <field>": the query of
// the master lists and lookups that search one name column.
QString nameSearchSql(const QString &table, const QString &field, const QString &text);

class MasterGrid : public QTableView {
    Q_OBJECT
public:
    // With no columns every field of the query is shown under its own name.
    explicit MasterGrid(const QList<GridColumn> &columns, QWidget *parent = nullptr);

    GridModel *rows() const { return m_model; }
    void load(const QString &connectionName, const QString &sql, const GridModel::Binder &bind = {});
    // A title click sorts by that column and turns the direction on the next click.
    void makeSortable();
    // The column that takes the width the others leave (the last one unless named here).
    void fillWith(const QString &field) { m_fillField = field; }

    int currentRowIndex() const; // -1 when the grid is empty
    QVariant current(const QString &field) const;
    // Moves to the first row whose field equals value (text compared ignoring case).
    bool locate(const QString &field, const QVariant &value);
    void moveBy(int rows);  // navigator: prior/next
    void moveTo(bool last); // navigator: first/last
    // The navigator's four buttons (navFirst, navPrior, navNext, navLast) on this grid, in
    // that order, for the caller's layout; they take no focus.
    QList<QToolButton *> navigatorButtons(QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arrange();

    QList<GridColumn> m_columns;
    QString m_fillField;
    GridModel *m_model;
};
