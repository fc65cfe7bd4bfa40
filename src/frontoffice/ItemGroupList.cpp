/*
 * Lists item groups through the sp_ItemGroupSelect stored procedure on the main connection.
 * loadRows is overridden to use loadItemGroups, so listSql is never consulted. New and edited
 * groups go through a CodeNameSetup built from ItemGroups::setup().
 */
#include "frontoffice/ItemGroupList.h"

#include "frontoffice/CodeNameMasters.h"
#include "platform/Database.h"

#include <QLineEdit>
#include <QPushButton>

void loadItemGroups(MasterGrid *grid, const QString &text)
{
    std::vector<QVariantList> rows;
    // The procedure does the name matching; every returned group is copied as a grpid and
    // groupname pair.
    for (const ItemGroupRow &group : Database::connection(ConnectionName::Main).server().sp_ItemGroupSelect(text))
        rows.push_back({group.grpid, group.groupname});
    grid->rows()->setRows({QStringLiteral("grpid"), QStringLiteral("groupname")}, std::move(rows));
}

QList<GridColumn> itemGroupColumns()
{
    return {{QStringLiteral("grpid"), QStringLiteral("Group Id")},
            {QStringLiteral("groupname"), QStringLiteral("Group Name")}};
}

ItemGroupList::ItemGroupList(QWidget *parent)
    : MasterList(QStringLiteral("Item Group"), itemGroupColumns(), QStringLiteral("grpid"), parent)
{
    btnList->hide();
    btnDelete->hide();
    // The first load passes empty text. It runs here, in the derived constructor, so the loadRows
    // override is the one dispatched.
    reload(QString());
}

void ItemGroupList::loadRows(const QString &text)
{
    loadItemGroups(grid, text);
}

QString ItemGroupList::reloadTextAfterSave() const
{
    // After a save the current filter is reapplied instead of clearing the list.
    return txtSearch->text();
}

MasterSetup *ItemGroupList::createSetup()
{
    return new CodeNameSetup(ItemGroups::setup(), this);
}
