#pragma once
// The room dialog "Room Setup". The room number is typed when a room is added and cannot
// change afterwards; the group is chosen through the room-group lookup.

#include "frontoffice/MasterSetup.h"

class QComboBox;
class QLineEdit;

class RoomSetup : public MasterSetup {
    Q_OBJECT
public:
    explicit RoomSetup(QWidget *parent = nullptr);

    QLineEdit *txtRoomNo;
    QComboBox *cboRmType;
    QLineEdit *txtRmGroup;
    QLineEdit *txtDetail; // the group's description
    QComboBox *cboStatus;
    QLineEdit *txtRemarks;

    QString nameText() const override;
    void chooseGroup(); // the room-group lookup behind the group box

protected:
    void showRow(const RowValues &row) override;
    QString notEditable(const RowValues &row) const override;
    void prepare() override;
    bool canSave() override;
    void saveRecord() override;
    QVariant savedKey() const override;
};
