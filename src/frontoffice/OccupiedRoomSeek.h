#pragma once
// The picker of occupied rooms "Occupied Room List": the open stays whose room number
// starts with the search text or whose guest's name contains it. How to use it:
//
//     OccupiedRoomSeek seek(this);
//     seek.exec();
//     if (seek.chosen())
//         use(seek.roomNo, seek.chkInId, seek.guestId, seek.guestName);
//
// Enter or a double-click in the grid copies the room number into the search box. The
// result fields always hold the current row (0 and empty texts when the list is empty).

#include "frontoffice/MasterSeek.h"

class OccupiedRoomSeek : public MasterSeek {
    Q_OBJECT
public:
    explicit OccupiedRoomSeek(QWidget *parent = nullptr);

    QString chkInId; // the stay, inhouse.chkinid as text
    int roomNo = 0;
    int guestId = 0;
    QString guestName;
    QString guestClass;
    QString nationality;

    static QString seekSql(const QString &text);

protected:
    void reload(const QString &text) override;
    void takeRow(int row) override;
};
