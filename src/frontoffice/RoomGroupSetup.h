#pragma once
// The room-group dialog "Room Group Setup". Its key is drawn, never typed.

#include "frontoffice/MasterSetup.h"

class QLineEdit;

class RoomGroupSetup : public MasterSetup {
    Q_OBJECT
public:
    explicit RoomGroupSetup(QWidget *parent = nullptr);

    QLineEdit *txtRmGrp;
    QLineEdit *txtDescription;
    int rmGrp = 0; // the key being edited or drawn

    void loadRow(const MasterGrid &grid) override;
    QString nameText() const override;

protected:
    void prepare() override;
    void saveRecord() override;
    QVariant savedKey() const override { return rmGrp; }
};
