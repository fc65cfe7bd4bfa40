#pragma once
// The room-group list "Room Group".

#include "frontoffice/MasterList.h"

class RoomGroupList : public MasterList {
    Q_OBJECT
public:
    explicit RoomGroupList(QWidget *parent = nullptr);
    void deleteRecord() override;
    void printList() override;

    static QList<GridColumn> columns(); // shared with the room-group lookup

protected:
    QString listSql(const QString &text) const override;
    MasterSetup *createSetup() override;
};
