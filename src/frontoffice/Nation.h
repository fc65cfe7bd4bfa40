#pragma once
// Unit Nation: the nationality list "National Master Setup".

#include "frontoffice/MasterList.h"

class TNation_frm : public MasterList {
    Q_OBJECT
public:
    explicit TNation_frm(QWidget *parent = nullptr);
    void deleteRecord() override;
    void printList() override;

protected:
    QString listSql(const QString &Text) const override;
    MasterSetup *createSetup() override;
};
