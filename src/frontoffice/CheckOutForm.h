#pragma once
// "Guest Checked Out": one guest out of one occupied room. The room comes from the
// occupied-room picker each time its box is entered; the form shows the guest and the
// balance of the guest's open charges, takes the tender and shows the change. Saving
// (the button, or a click on the caption "Change") writes the check-out in one
// transaction; nothing is printed.

#include "frontoffice/FrontDeskForm.h"

class QLabel;

class CheckOutForm : public FrontDeskForm {
    Q_OBJECT
public:
    explicit CheckOutForm(QWidget *parent = nullptr);

    QLineEdit *txtChkOutId;
    QLineEdit *txtRoomNo;
    QLineEdit *txtAmount; // the balance
    QLineEdit *txtTender;
    QLineEdit *txtChange;
    QLabel *lblChange;
    QPushButton *btnSave;
    QPushButton *btnCancel;

    void prepareNew() override;
    void chooseRoom(); // the occupied-room picker
    void showChange(); // tender - balance
    void save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showBalance(double balance);

    double m_balance = 0; // the balance shown: the save writes only against it
};
