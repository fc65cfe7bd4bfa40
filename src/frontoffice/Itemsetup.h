#pragma once
// Unit Itemsetup: the sale-item dialog "Item Setup".

#include "frontoffice/MasterSetup.h"

class QComboBox;
class QLineEdit;

class TItemsetup_frm : public MasterSetup {
    Q_OBJECT
public:
    explicit TItemsetup_frm(QWidget *parent = nullptr);

    QLineEdit *txtitemid;
    QComboBox *cboittype;
    QLineEdit *txtParticular;
    QLineEdit *txtrate;
    QLineEdit *txtaccount;
    QLineEdit *txtvat;
    QLineEdit *txtscharge;
    QLineEdit *txtgroupname;
    QLineEdit *txtgrpid;
    QLineEdit *txtref_code;
    int Itemid = 0; // the key being edited or drawn

    void loadRow(const MasterGrid &grid) override;
    QString nameText() const override;
    void chooseGroup(); // the item-group lookup behind the group box

protected:
    void prepare() override;
    void saveRecord() override;
    QVariant savedKey() const override { return Itemid; }
};
