#pragma once
// The rack list: the rooms of one status (every room when the status is empty) whose
// number starts with the search text, with their occupants. The main menu opens it as
// "Room Rack List (VD)" and as "Available Room ". Enter in the box or Esc closes it.

#include "frontoffice/MasterSeek.h"

class RoomRackList : public MasterSeek {
    Q_OBJECT
public:
    RoomRackList(const QString &caption, const QString &status, QWidget *parent = nullptr);

    QString status; // set before showing

    static QString listSql(const QString &status, const QString &text);

protected:
    void reload(const QString &text) override;
    void takeRow(int) override {}
};
