#pragma once
// The item-group dialog. Its key is drawn: 1 for the first group.

#include "frontoffice/MasterSetup.h"

class QLineEdit;

class ItemGroupSetup : public MasterSetup {
    Q_OBJECT
public:
    explicit ItemGroupSetup(QWidget *parent = nullptr);

    QLineEdit *txtGroupId;
    QLineEdit *txtGroupName;
    int groupId = 0; // the key being edited or drawn

    void loadRow(const MasterGrid &grid) override;
    QString nameText() const override;

protected:
    void prepare() override;
    void saveRecord() override;
    QVariant savedKey() const override { return groupId; }
};
