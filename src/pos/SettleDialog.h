#pragma once
// "Pos Sales Settle": settles one printed check in cash, to the room of a guest staying
// in the hotel, or to a business source's ledger. The caller creates it with the check's
// number, shows it modally and refreshes its own view; the dialog closes itself (accepted)
// after a committed settlement and stays open as the user left it after a failure.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class SettleDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettleDialog(const QString &invNo, QWidget *parent = nullptr);

    QComboBox *cboSettleFrom; // "CASH", "INHOUSE", "LEDGER"
    QLineEdit *txtInvNo;
    QWidget *pnlRoom; // hidden for cash
    QLineEdit *txtRoomNo;
    QLineEdit *txtGuestName;
    QLineEdit *txtGuestId;
    QLabel *lblSource; // the source boxes are shown for a ledger only
    QLineEdit *txtSourceId;
    QLineEdit *txtSourceName;
    QPushButton *btnSettle;
    QPushButton *btnClose;

    // The room to settle to, with its occupant: the choice of the occupied-room picker that
    // opens when the user enters txtRoomNo, or a room typed there.
    void takeRoom(int roomNo);
    QString receiptNo() const { return m_receiptNo; } // of a committed cash settlement

public slots:
    void settle();

private:
    void changeKind();
    void takeTypedRoom();
    void chooseRoom();
    void chooseSource();

    QString m_receiptNo;
};
