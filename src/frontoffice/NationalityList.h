/*
 * Declares the nationality list form, which gives MasterList its query, dialog, guarded delete and
 * printed list.
 */
#pragma once
// The nationality list "National Master Setup".

#include "frontoffice/MasterList.h"

class NationalityList : public MasterList {
    Q_OBJECT
public:
    explicit NationalityList(QWidget *parent = nullptr);
    void deleteRecord() override;
    void printList() override;

protected:
    QString listSql(const QString &text) const override;
    MasterSetup *createSetup() override;
};
