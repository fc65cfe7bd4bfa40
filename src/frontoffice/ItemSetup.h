#pragma once
// The sale-item dialog "Item Setup".

#include "frontoffice/MasterSetup.h"

class QComboBox;
class QLineEdit;

class ItemSetup : public MasterSetup {
    Q_OBJECT
public:
    explicit ItemSetup(QWidget *parent = nullptr);

    QLineEdit *txtItemId;
    QComboBox *cboCategory;
    QLineEdit *txtParticular;
    QLineEdit *txtRate;
    QLineEdit *txtAccount;
    QLineEdit *txtVat;
    QLineEdit *txtServiceCharge;
    QLineEdit *txtGroupName;
    QLineEdit *txtGroupId;
    QLineEdit *txtRefCode;
    int itemId = 0; // the key being edited or drawn

    QString nameText() const override;
    void chooseGroup(); // the item-group lookup behind the group box

protected:
    void showRow(const RowValues &row) override;
    void prepare() override;
    bool canSave() override;
    void saveRecord() override;
    QVariant savedKey() const override { return itemId; }
};
