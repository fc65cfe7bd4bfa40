#pragma once
// The room-group lookup "Room Group Master Search"; its titles sort the grid.

#include "frontoffice/MasterSeek.h"

class RoomGroupSeek : public MasterSeek {
    Q_OBJECT
public:
    explicit RoomGroupSeek(QWidget *parent = nullptr);

    int rmGrp = 0;
    QString description;

protected:
    void reload(const QString &text) override;
    void takeRow(int row) override;
};
