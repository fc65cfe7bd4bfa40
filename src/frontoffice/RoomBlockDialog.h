#pragma once
// "Block/UnBlock Setup": sets the status and remarks of a room nobody stays in. The
// remarks box starts empty, and "&Update" stores what it holds, also nothing.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class RoomBlockDialog : public QDialog {
    Q_OBJECT
public:
    explicit RoomBlockDialog(QWidget *parent = nullptr);

    QLineEdit *txtRoomNo;
    QLineEdit *txtType;
    QLineEdit *txtCurrentStatus;
    QComboBox *cboStatus;
    QLineEdit *txtRemarks;
    QPushButton *btnUpdate;
    QPushButton *btnClose;

    // The room the dialog changes, with the list on its current status.
    void setRoom(int roomno, const QString &type, const QString &status);

    void update(); // "&Update"; closes once the room is stored

protected:
    void showEvent(QShowEvent *event) override;

private:
    int m_roomNo = 0;
};
