#pragma once
// The lookup every master shares: a search box above a read-only grid. The caller
// creates it, shows it modally and reads its result fields, which are filled from the
// grid's current row every time it closes (Enter, double-click and Esc alike; an empty
// grid gives 0 and empty texts).

#include "frame/MasterGrid.h"

#include <QDialog>

class MasterSetup;
class QLineEdit;

class MasterSeek : public QDialog {
    Q_OBJECT
public:
    QLineEdit *txtSearch; // what is left in it on closing is what the user chose; empty: nothing
    MasterGrid *grid;

    // Whether the user chose a row: the search box is not empty and the grid had a row.
    bool chosen() const;

    void done(int result) override;

    struct Behaviour {
        QString nameField;              // copied into the search box on a double-click (and as below)
        bool escapeSwitches = false;    // Esc moves between box and grid instead of closing
        bool copyOnMove = true;         // moving in the grid copies nameField too
        bool enterInGridCopies = false; // Enter in the grid copies nameField too
    };

protected:
    MasterSeek(const QString &caption, const QList<GridColumn> &columns, const Behaviour &behaviour, QWidget *parent);

    // Loads the grid for the search text.
    virtual void reload(const QString &text) = 0;
    // Fills the result fields from the current row (-1: the grid is empty).
    virtual void takeRow(int row) = 0;
    // The master's dialog for F6, which adds a row; none by default.
    virtual MasterSetup *createSetup() { return nullptr; }

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load(const QString &text); // reload, with a database error shown in a message box
    void addThroughDialog();
    void copyName();

    Behaviour m_behaviour;
    bool m_shown = false;
    bool m_hadRow = false;
};
