#pragma once
// Unit ItemGroupSeek: the item-group lookup.

#include "frontoffice/MasterSeek.h"

class TItemGroupSeek_frm : public MasterSeek {
    Q_OBJECT
public:
    explicit TItemGroupSeek_frm(QWidget *parent = nullptr);

    int GrpId = 0;
    QString GroupName;

protected:
    void reload(const QString &Text) override;
    void takeRow(int row) override;
};
