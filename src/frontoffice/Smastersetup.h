#pragma once
// Unit Smastersetup: the business-source dialog "Source Setup". Its key is drawn, never typed.

#include "frontoffice/MasterSetup.h"

class QLineEdit;

class TSmastersetup_frm : public MasterSetup {
    Q_OBJECT
public:
    explicit TSmastersetup_frm(QWidget *parent = nullptr);

    QLineEdit *txtsourceid;
    QLineEdit *txtsourcenm;
    int sourceId = 0; // the key being edited or drawn

    void loadRow(const MasterGrid &grid) override;
    QString nameText() const override;

protected:
    void prepare() override;
    void saveRecord() override;
    QVariant savedKey() const override { return sourceId; }
};
