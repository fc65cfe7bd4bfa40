/*
 * Declares the MasterList for bsource rows, overriding its list statement, setup dialog, guarded
 * delete and print preview.
 */
#pragma once
// The business-source list "Source Master Setup".

#include "frontoffice/MasterList.h"

class SourceList : public MasterList {
    Q_OBJECT
public:
    explicit SourceList(QWidget *parent = nullptr);
    void deleteRecord() override;
    void printList() override;

protected:
    QString listSql(const QString &text) const override;
    MasterSetup *createSetup() override;
};
