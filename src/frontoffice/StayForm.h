#pragma once
// The entry form of a stay, as check-in and the edit of a check-in share it: the stay part
// (reservation date, business source through its lookup, nights, meal plan, payment mode,
// group name, departure) above the guest part (room, name, class, persons, nationality
// through its lookup, address, "To Room"), "&Post", "&Close" and the menu "Function".
// The window has no close box and every way out asks "Abort Module". A form built on it
// adds its own Enter moves and room handling (after this constructor, so they are seen
// before the shared moves), the date the nights count from, and its post.

#include "core/FrontDeskRoutines.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QVBoxLayout;

class StayForm : public QDialog {
    Q_OBJECT
public:
    QLabel *lblHeading;
    QDateEdit *dateRes;
    QLineEdit *txtSourceId;
    QLineEdit *txtSourceName;
    QLineEdit *txtDay;
    QComboBox *cboMeal;
    QComboBox *cboPayment;
    QLineEdit *txtGroupName;
    QDateEdit *dateDeparture;

    QLineEdit *txtRoomNo;
    QLineEdit *txtGuestName;
    QComboBox *cboClass;
    QLineEdit *txtPax;
    QLineEdit *txtNatId;
    QLineEdit *txtAddress;
    QLineEdit *txtToRoom;

    QPushButton *btnPost;
    QPushButton *btnClose;
    QMenu *mnuFunction;

    void chooseSource();      // the source lookup, then on to the nights
    void chooseNationality(); // the nationality lookup, then on to the address
    void updateDeparture();   // the arrival + the nights, unless the box refuses its text
    // The nights and the departure, checked before any question: false, with the message
    // shown, for nights out of range or a departure before the arrival.
    bool stayAccepted();
    StayDetails stayDetails() const;

    virtual void post() = 0;
    void reject() override; // "Abort Module"

protected:
    StayForm(const QString &heading, QWidget *parent);

    QVBoxLayout *body() const { return m_body; } // below the guest boxes
    virtual QDate arrivalDate() const = 0;

    // Enter in `from` moves the focus to `to`, as a user's move (a lookup box opens).
    static void enterMoves(QWidget *from, QWidget *to);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVBoxLayout *m_body;
};
