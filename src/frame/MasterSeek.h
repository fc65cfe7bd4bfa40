#pragma once
// The lookup every master shares: a search box above a read-only grid, configured by a
// description (caption, columns, keys, the query for the search text). The caller creates
// it, shows it modally and reads the row it closed on, which is the grid's current row
// however it closes (Enter, double-click and Esc alike):
//
//     MasterSeek seek(inhouseSeek(), this);
//     seek.exec();
//     if (seek.chosen())
//         use(seek.taken("roomno").toInt(), seek.taken("guestname").toString());
//
// An empty grid gives null values (0 and empty texts).

#include "frame/MasterGrid.h"

#include <QDialog>
#include <QSize>
#include <functional>

class QLineEdit;

class MasterSeek : public QDialog {
    Q_OBJECT
public:
    enum class EscapeKey {
        Closes,    // Esc closes the lookup
        Switches,  // Esc moves between the search box and the grid
        LeavesGrid // Esc in the grid goes back to the search box; in the box it closes
    };

    struct Behaviour {
        QString nameField{}; // copied into the search box on a double-click (and as below)
        EscapeKey escape = EscapeKey::Closes;
        bool copyOnMove = true;         // moving in the grid copies nameField too
        bool enterInGridCopies = false; // Enter in the grid copies nameField too
    };

    struct Description {
        QString caption;
        QList<GridColumn> columns;
        Behaviour behaviour;
        QSize size{560, 420};
        QStringList moneyColumns{}; // shown "###,##0.00"
        bool sortable = false;      // a click on a title sorts the grid
        // Loads the grid for the search text.
        std::function<void(MasterGrid *grid, const QString &text)> load;
        // F6 in the search box: adds a row through the master's dialog and returns the name
        // to search for; none: F6 adds nothing.
        std::function<QString(QWidget *parent)> add{};
    };

    explicit MasterSeek(const Description &description, QWidget *parent = nullptr);

    QLineEdit *txtSearch; // what is left in it on closing is what the user chose; empty: nothing
    MasterGrid *grid;

    // Whether the user chose a row: the search box is not empty and the grid had a row.
    bool chosen() const;
    // A field of the row the lookup closed on (null when the grid was empty).
    QVariant taken(const QString &field) const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load(const QString &text); // the description's load, with a database error shown in a message box
    void addThroughDialog();
    void copyName();

    Description m_description;
    bool m_shown = false;
    int m_takenRow = -1;
};
