#pragma once
// "Block/UnBlock Setup": sets the status and remarks of a room nobody stays in. The
// remarks box starts empty, and "&Update" stores what it holds, also nothing. The room is
// read as stored when the dialog opens, and "&Update" writes only while it is still so;
// when another workstation changed it meanwhile, the dialog shows its stored status and
// remarks, and a second "&Update" stores the status chosen with the remarks then shown.

#include "core/StoredRow.h"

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

    // The room the dialog changes, read as stored now, with the list on its current
    // status; false, after saying why, when nobody may change it here.
    bool openRoom(int roomno);

    void update(); // "&Update"; closes once the room is stored

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showRoom(const RowValues &room);

    int m_roomNo = 0;
    RowValues m_stored; // the room as the boxes show it
};
