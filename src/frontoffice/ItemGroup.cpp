/*
 * Lists item groups from a stored procedure rather than from a query string. loadItemGroups turns
 * each returned group into a grid row, and the dialog's loadRows override sends every reload
 * there. The constructor hides the print and delete buttons and makes the first load with empty
 * text. After a save, the list reloads with whatever the search box still holds.
 */
#include "frontoffice/ItemGroup.h"

#include "frontoffice/ItemGroupSetup.h"
#include "platform/Database.h"

#include <QLineEdit>
#include <QPushButton>

void loadItemGroups(MasterGrid *grid, const QString &Text)
{
    std::vector<QVariantList> rows;
    // Each group becomes one row of two values, in the same order as the field names passed to
    // setRows below.
    for (const ItemGroupRow &group : Database::connection(QStringLiteral("dCorvane")).server().sp_ItemGroupSelect(Text))
        rows.push_back({group.grpid, group.groupname});
    // These field names are the ones itemGroupColumns titles and the key field grpid refers to.
    grid->rows()->setRows({QStringLiteral("grpid"), QStringLiteral("groupname")}, std::move(rows));
}

QList<GridColumn> itemGroupColumns()
{
    return {{QStringLiteral("grpid"), QStringLiteral("Group Id")},
            {QStringLiteral("groupname"), QStringLiteral("Group Name")}};
}

TItemGroup_frm::TItemGroup_frm(QWidget *parent)
    : MasterList(QStringLiteral("Item Group"), itemGroupColumns(), QStringLiteral("grpid"), parent)
{
    txtsearch = Edit1;
    txtsearch->setObjectName(QStringLiteral("txtsearch"));
    btnList->hide();
    btnDelete->hide();
    refreshqry(QString());
}

void TItemGroup_frm::loadRows(const QString &Text)
{
    loadItemGroups(DBGrid1, Text);
}

QString TItemGroup_frm::reloadTextAfterSave() const
{
    // The search text survives a save, so the reloaded list keeps the user's filter while
    // showSaved locates the saved key.
    return txtsearch->text();
}

MasterSetup *TItemGroup_frm::createSetup()
{
    return new TItemGroupSetup_frm(this);
}
