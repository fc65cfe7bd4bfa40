#pragma once
// Unit ItemGroupSetup: the item-group dialog. Its key is drawn: 1 for the first group.

#include "frontoffice/MasterSetup.h"

class QLineEdit;

class TItemGroupSetup_frm : public MasterSetup {
    Q_OBJECT
public:
    explicit TItemGroupSetup_frm(QWidget *parent = nullptr);

    QLineEdit *txtgrpid;
    QLineEdit *txtgroupname;
    int GrpId = 0; // the key being edited or drawn

    void loadRow(const MasterGrid &grid) override;
    QString nameText() const override;

protected:
    void prepare() override;
    void saveRecord() override;
    QVariant savedKey() const override { return GrpId; }
};
