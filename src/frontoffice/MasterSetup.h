#pragma once
// The add/edit dialog every master shares: run to insert a row or to edit one, it writes
// nothing until its save question is answered Yes; one save is one transaction, and on
// an error the dialog stays open as the user left it. Opened from the master's list
// it refreshes that list and moves it to the saved row; opened from a lookup it leaves
// the refresh to the lookup.

#include "core/SaveMode.h"

#include <QDialog>
#include <QHash>
#include <QVariant>
#include <functional>

class MasterGrid;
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

    // Copies the list's current row into the boxes, for SaveMode::Edit.
    virtual void loadRow(const MasterGrid &grid) = 0;
    // The text of the name box (a lookup reloads with it after adding).
    virtual QString nameText() const = 0;

    void save(); // "&Save && Exit"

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

    Question m_question;
    QFormLayout *m_fields;
    QList<std::pair<QLineEdit *, QString>> m_required;
    QHash<QWidget *, QWidget *> m_enterMoves;
    bool m_prepared = false;
};
