#pragma once
// The room picker "Vaccant Room List": the rooms of one status whose number starts with
// the search text. For "VC" it leaves out the rooms already on this workstation's pending
// check-in lines (it reads on dCorvane, the connection that holds them). How to use it:
//
//     VacantRoomSeek seek(QStringLiteral("VC"), this);
//     seek.exec();
//     if (seek.chosen())
//         use(seek.roomNo, seek.rmType, seek.description);
//
// Enter or a double-click in the grid copies the room number into the search box; Enter in
// the box and Esc leave the box as typed. The result fields always hold the current row
// (0 and empty texts when the list is empty).

#include "frontoffice/MasterSeek.h"

class VacantRoomSeek : public MasterSeek {
    Q_OBJECT
public:
    explicit VacantRoomSeek(const QString &status = QStringLiteral("VC"), QWidget *parent = nullptr);

    QString status; // the room status listed: "VC" or "OC"; set before showing

    int roomNo = 0;
    QString rmType;
    QString description; // the room group's

    // The picker's statement for a status and a room-number prefix.
    static QString seekSql(const QString &status, const QString &text);

protected:
    void reload(const QString &text) override;
    void takeRow(int row) override;
};
