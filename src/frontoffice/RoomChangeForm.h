#pragma once
// "Room Change": an in-house guest moves from the room of the stay to a vacant clean room.
// The stay comes from the in-house lookup, the new room from the vacant-room picker;
// "&Room Change" records the move under the next "RC" number and moves the rooms, the
// stay and every check of the guest in one transaction.

#include "frontoffice/FrontDeskForm.h"

class RoomChangeForm : public FrontDeskForm {
    Q_OBJECT
public:
    explicit RoomChangeForm(QWidget *parent = nullptr);

    QLineEdit *txtInvNo;
    QLineEdit *txtOldRoomNo;
    QLineEdit *txtTypeOld;
    QLineEdit *txtRmGroupOld;
    QLineEdit *txtRoomNo; // the new room
    QLineEdit *txtType;
    QLineEdit *txtRmGroup;
    QPushButton *btnChange;
    QPushButton *btnClose;

    void prepareNew() override;
    void chooseStay();    // the in-house lookup
    void chooseNewRoom(); // the vacant-room picker
    void changeRoom();
};
