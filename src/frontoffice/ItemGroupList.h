#pragma once
// The item-group list "Item Group". Item groups are read and written only
// through the database's stored procedures; they are never deleted and have no printed list.

#include "frontoffice/MasterList.h"

// Fills grid with the groups whose name matches Text (sp_ItemGroupSelect).
void loadItemGroups(MasterGrid *grid, const QString &text);
QList<GridColumn> itemGroupColumns();

class ItemGroupList : public MasterList {
    Q_OBJECT
public:
    explicit ItemGroupList(QWidget *parent = nullptr);

protected:
    QString listSql(const QString &) const override { return QString(); }
    void loadRows(const QString &text) override;
    QString reloadTextAfterSave() const override;
    MasterSetup *createSetup() override;
};
