#pragma once
// The sale-item list "Item", with the item list's export.

#include "frontoffice/MasterList.h"

class ItemList : public MasterList {
    Q_OBJECT
public:
    explicit ItemList(QWidget *parent = nullptr);
    void deleteRecord() override;
    void exportList(); // "Export": every item, grouped, whatever the search box holds

protected:
    QString listSql(const QString &text) const override;
    MasterSetup *createSetup() override;
};
