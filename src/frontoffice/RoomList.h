#pragma once
// The room list "Room Rack": every room with its group. An occupied room cannot be
// edited or deleted here; only check-out and room change take a room out of "OC".

#include "frontoffice/MasterList.h"

class RoomList : public MasterList {
    Q_OBJECT
public:
    explicit RoomList(QWidget *parent = nullptr);
    void editRecord() override;
    void deleteRecord() override;
    void printList() override;

protected:
    QString listSql(const QString &text) const override;
    MasterSetup *createSetup() override;

private:
    bool currentIsOccupied() const;
};
