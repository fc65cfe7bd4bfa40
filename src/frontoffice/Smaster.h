#pragma once
// Unit Smaster: the business-source list "Source Master Setup".

#include "frontoffice/MasterList.h"

class Tsmaster_frm : public MasterList {
    Q_OBJECT
public:
    explicit Tsmaster_frm(QWidget *parent = nullptr);
    void deleteRecord() override;
    void printList() override;

protected:
    QString listSql(const QString &Text) const override;
    MasterSetup *createSetup() override;
};
