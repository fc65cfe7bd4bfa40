#pragma once
// The shape the user and rights forms share: a search box that reloads the grid on every
// key, the read-only grid below it, a row of buttons under the grid, and a menu bar with
// "Exit" (Esc).

#include "frame/MasterGrid.h"

#include <QDialog>

class QHBoxLayout;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QVBoxLayout;

class AdminGridDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit *txtSearch = nullptr; // none on a form without a search
    MasterGrid *grid;

    // Loads the grid for the search text.
    virtual void reload(const QString &text) = 0;

protected:
    struct Shape {
        bool search = true;
        bool exitItem = true; // a menu bar with "Exit"
    };
    AdminGridDialog(const QString &name, const QString &caption, const QList<GridColumn> &columns, QWidget *parent,
                    Shape shape);

    QMenuBar *menuBar() const { return m_menuBar; }
    QVBoxLayout *column() const { return m_column; } // search row, grid, button row
    QHBoxLayout *topRow() const { return m_topRow; } // holds the search box
    // Shows form modally with this form hidden meanwhile; returns form's result.
    int execHidden(QDialog &form);
    // A button in the row under the grid; Enter does not press it.
    QPushButton *addButton(const QString &name, const QString &text);
    void addButtonStretch();

private:
    QMenuBar *m_menuBar = nullptr;
    QVBoxLayout *m_column;
    QHBoxLayout *m_topRow;
    QHBoxLayout *m_buttons;
};
