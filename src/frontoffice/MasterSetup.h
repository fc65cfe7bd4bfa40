#pragma once
// The add/edit dialog every master shares: run to insert a row or to edit one, it writes
// nothing until its save question is answered Yes; one save is one transaction, and on
// an error the dialog stays open as the user left it. An edit shows the row as stored when
// the dialog opens and saves only while the row is still so: a row changed at another
// workstation meanwhile is refused and shown as stored now. Opened from the master's list
// it refreshes that list and moves it to the saved row; opened from a lookup it leaves
// the refresh to the lookup.

#include "core/SaveMode.h"
#include "core/StoredRow.h"

#include <QDialog>
#include <QHash>
#include <QVariant>
#include <functional>

class MasterList;
class QFormLayout;
class QLineEdit;
class QPushButton;

class MasterSetup : public QDialog {
    Q_OBJECT
public:
    SaveMode mode = SaveMode::Insert;
    MasterList *list = nullptr; // the list form that opened the dialog; none from a lookup

    QPushButton *btnSave;
    QPushButton *btnCancel;

    // SaveMode::Edit: reads the row of `key` as stored now into the boxes; false, after
    // saying why, when there is no such row or it cannot be edited here.
    bool openRow(const QVariant &key);
    // The text of the name box (a lookup reloads with it after adding).
    virtual QString nameText() const = 0;

    void save(); // "&Save && Exit"

    // Reads a row as stored: every column the save writes, by the row's key.
    using RowReader = std::function<RowValues(const QVariant &key)>;
    // The row of `table` whose `keyColumn` holds the key, on dCorvane.
    static RowReader tableRow(const QString &table, const QString &keyColumn);

    // The 101 rule of the drawn keys: the highest stored key + 1, and 101 for the first.
    static int nextMasterKey(const QString &table, const QString &column);

    // F6 of a lookup: runs the dialog createSetup makes to add a row and returns the name
    // typed, which the lookup then searches for. Empty when createSetup is.
    static std::function<QString(QWidget *parent)>
    lookupAdder(const std::function<MasterSetup *(QWidget *parent)> &createSetup);

    // The save question, asked with No as the default.
    struct Question {
        QString text;
        QString caption;
    };

protected:
    MasterSetup(const QString &caption, const Question &question, QWidget *parent,
                const QString &saveText = QStringLiteral("&Save && Exit"),
                const QString &cancelText = QStringLiteral("&Cancel &&Exit"));

    QFormLayout *fields() const { return m_fields; }
    QLineEdit *addLineEdit(const QString &name, const QString &label, bool upperCase = false);

    // `box` must not be empty when saving: its text is trimmed, and an empty box is refused
    // with `message` before the save question. A box that cannot be typed in is not checked.
    void requireText(QLineEdit *box, const QString &message);
    // Shows why an entry cannot be saved and puts the focus in its box; returns false.
    static bool refuseEntry(QWidget *box, const QString &message);

    // What an edit reads: the row, named in messages as `noun` and its key ("Item 104").
    // A key the user types (Typed) is read by an insert too, inside its transaction: a row
    // of that key added at another workstation since the checks refuses the save.
    enum class Key { Drawn, Typed };
    void editsRow(const QString &noun, RowReader read, Key key = Key::Drawn);
    // Fills the boxes from a row as stored.
    virtual void showRow(const RowValues &row) = 0;
    // Why a row as stored cannot be opened for editing; empty when it can.
    virtual QString notEditable(const RowValues &) const { return QString(); }

    // Runs once, when the dialog is first shown: the Insert defaults and drawn key, the
    // first focus. A lookup or message box closing over the dialog does not run it again.
    virtual void prepare() {}
    // Checks made before the question; false keeps the dialog open.
    virtual bool canSave() { return true; }
    // The writes of one save, inside the transaction on dCorvane.
    virtual void saveRecord() = 0;
    // The key the list moves to after a save.
    virtual QVariant savedKey() const = 0;

    // Enter in `from` moves the focus to `to` (where it differs from the tab order).
    void enterMoves(QWidget *from, QWidget *to);
    // Entering `box` (by Tab, Enter or the mouse) runs the lookup `open`, then moves on to `next`.
    void lookupOnEntry(QLineEdit *box, std::function<void()> open, QWidget *next);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool requiredTextGiven();
    void showStoredIfChanged();
    QString rowTitle() const;

    Question m_question;
    QFormLayout *m_fields;
    QList<std::pair<QLineEdit *, QString>> m_required;
    QHash<QWidget *, QWidget *> m_enterMoves;
    bool m_prepared = false;
    QString m_noun;
    RowReader m_read;
    Key m_keySource = Key::Drawn;
    QVariant m_key;     // the row being edited
    RowValues m_stored; // that row as the boxes show it
};
