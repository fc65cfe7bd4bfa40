#pragma once
// The guest register "Guest Master Setup". Guests are never deleted: the registers and
// reports keep naming them.

#include "frontoffice/MasterList.h"

class GuestList : public MasterList {
    Q_OBJECT
public:
    explicit GuestList(QWidget *parent = nullptr);
    void printList() override;

protected:
    QString listSql(const QString &text) const override;
    MasterSetup *createSetup() override;
};
