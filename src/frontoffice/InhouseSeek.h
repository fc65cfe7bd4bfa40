#pragma once
// The in-house guest lookup "Inhouse Search": the stays not yet checked out whose room
// number or guest's name contains the search text, by room. How to use it:
//
//     InhouseSeek seek(this);
//     seek.exec();
//     if (seek.chosen() && seek.roomNo > 0)
//         use(seek.roomNo, seek.guestId, seek.guestName, seek.chkInId);
//
// Enter or a double-click in the grid copies the room number into the search box. The
// result fields always hold the current row (0 and empty texts when the list is empty).

#include "frontoffice/MasterSeek.h"

class InhouseSeek : public MasterSeek {
    Q_OBJECT
public:
    explicit InhouseSeek(QWidget *parent = nullptr);

    int roomNo = 0;
    QString payMode;
    QString guestName;
    int guestId = 0;
    QString chkInId; // the stay, inhouse.chkinid as text
    QString rmGroup; // the description of the room's group
    QString rmType;

    static QString seekSql(const QString &text);

protected:
    void reload(const QString &text) override;
    void takeRow(int row) override;
};
