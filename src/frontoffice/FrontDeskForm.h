#pragma once
// What the check-out and the room change share: the boxes of one document under its next
// number, filled mostly by lookups, above the button that posts it and the one that
// closes, with the menu bar of the exit item. Both take a guest's stay from a picker. Each
// showing (not the return from a lookup or a message) starts a new document.

#include <QDialog>
#include <QLineEdit>

class MasterSeek;
class QFormLayout;
class QPushButton;

class FrontDeskForm : public QDialog {
    Q_OBJECT
public:
    // The stay's guest: each form creates the boxes where its layout puts them.
    QLineEdit *txtGuestId = nullptr;
    QLineEdit *txtGuestName = nullptr;
    QString chkInId; // the stay chosen; empty while none is

    // The next number, every box empty and nothing chosen.
    virtual void prepareNew() = 0;

protected:
    struct Button {
        QString name;
        QString text;
    };
    FrontDeskForm(const QString &caption, const QString &exitCaption, const Button &post, const Button &close,
                  QWidget *parent);

    // A box the user types in, or one that only the form fills (it still takes the focus
    // and the Enter moves).
    enum class Entry { Filled, Typed };
    QLineEdit *addBox(const QString &name, Entry entry = Entry::Filled);
    QFormLayout *fields() const { return m_fields; }

    // Shows the stay a picker closed on (its current row, however it was closed): the room
    // in `roomBox`, the guest, and keeps the stay's key.
    void takeStay(const MasterSeek &picker, QLineEdit *roomBox);

    void showEvent(QShowEvent *event) override;

    QPushButton *const m_post;
    QPushButton *const m_close;

private:
    QFormLayout *m_fields;
};
