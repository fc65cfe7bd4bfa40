#pragma once
// The list form every master shares: a search box that reloads the read-only grid on
// every key release, a navigator, and the buttons "&List", "&Add", "&Edit", "&Delete"
// and "&Close". A master describes its query, its columns, its dialog, its delete guard
// and its printed list; the form does the rest.

#include "frame/MasterGrid.h"
#include "frontoffice/MasterSetup.h"

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QMenu;
class QPushButton;

class MasterList : public QDialog {
    Q_OBJECT
public:
    QLineEdit *txtSearch;
    MasterGrid *grid;
    QPushButton *btnList;
    QPushButton *btnAdd;
    QPushButton *btnEdit;
    QPushButton *btnDelete;
    QPushButton *btnClose;
    QMenu *menuFunction; // the form's menu: "Exit" (Esc), and what a master adds before it

    // Rebuilds and reopens the grid's query for the search text.
    void reload(const QString &text);
    // After a save from this list: reload and move to the saved key.
    void showSaved(const QVariant &key);

    void addRecord();              // "&Add"
    virtual void editRecord();     // "&Edit": the current row in the dialog (a master may refuse some rows)
    virtual void deleteRecord() {} // "&Delete", for the current row
    virtual void printList() {}

protected:
    // keyField names the column the list moves to after a save.
    MasterList(const QString &caption, const QList<GridColumn> &columns, const QString &keyField, QWidget *parent);

    // The grid's statement on aCorvane for the search text.
    virtual QString listSql(const QString &text) const = 0;
    // Masters whose rows do not come from one statement load the grid themselves.
    virtual void loadRows(const QString &text);
    virtual QString reloadTextAfterSave() const { return QString(); }
    virtual MasterSetup *createSetup() = 0;

    // Deletes the row of `table` where `condition` holds, after "Are You Sure", unless a row
    // of one of the dependent "table.column"s matches the same condition: then "Record Found",
    // told before the question and again when such a row came in meanwhile (the delete's
    // transaction tests once more).
    void deleteGuarded(const QString &table, const QString &condition, const QStringList &dependents,
                       const QString &caption = QStringLiteral("Record Delete"));

    void showEvent(QShowEvent *event) override;

private:
    void openSetup(SaveMode mode);
    QString m_keyField;
};
