#pragma once
// Unit Item: the sale-item list "Item", with the item list's export.

#include "frontoffice/MasterList.h"

class TItem_frm : public MasterList {
    Q_OBJECT
public:
    explicit TItem_frm(QWidget *parent = nullptr);
    void deleteRecord() override;
    void Export1Click(); // "Export": every item, grouped, whatever the search box holds

protected:
    QString listSql(const QString &Text) const override;
    MasterSetup *createSetup() override;
};
