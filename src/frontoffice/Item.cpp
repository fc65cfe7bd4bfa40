/*
 * Lists the items of pitem with their group name joined from itemgroup, filtered by part of the
 * particular and ordered by category, then particular. Adding and editing open TItemsetup_frm. A
 * delete goes through deleteGuarded with the detail columns that name the item, and an Export
 * action at the head of the menu writes the whole item list to a file.
 */
#include "frontoffice/Item.h"

#include "frame/Export_File.h"
#include "frame/FormHelper.h"
#include "frame/MyFunction.h"
#include "frame/login.h"
#include "frontoffice/Itemsetup.h"
#include "platform/GridModel.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

TItem_frm::TItem_frm(QWidget *parent)
    : MasterList(QStringLiteral("Item"),
                 {{QStringLiteral("itemid"), QStringLiteral("Item Id")},
                  {QStringLiteral("particular"), QStringLiteral("Particular")},
                  {QStringLiteral("rate"), QStringLiteral("Rate")},
                  {QStringLiteral("account"), QStringLiteral("Account")},
                  {QStringLiteral("ITTYPE"), QStringLiteral("Category")},
                  {QStringLiteral("vat"), QStringLiteral("Vat %")},
                  {QStringLiteral("scharge"), QStringLiteral("S Charge %")},
                  {QStringLiteral("grpid"), QStringLiteral("Group Id")},
                  {QStringLiteral("groupname"), QStringLiteral("Group Name")},
                  {QStringLiteral("ref_code"), QStringLiteral("Ref Code")}},
                 QStringLiteral("itemid"), parent)
{
    resize(900, 520);
    btnList->setEnabled(false); // items have no printed list
    DBGrid1->rows()->setMoneyColumns({QStringLiteral("rate"), QStringLiteral("vat"), QStringLiteral("scharge")});
    QAction *exportAction = new QAction(QStringLiteral("Export"), this);
    exportAction->setObjectName(QStringLiteral("Export1"));
    connect(exportAction, &QAction::triggered, this, [this] { FormHelper::runGuarded([this] { Export1Click(); }); });
    // Inserting before the menu's first action puts Export at the top; on an empty menu, value(0)
    // gives null and Qt appends the action instead.
    Function1->insertAction(Function1->actions().value(0), exportAction);
    // An empty search loads every item when the form opens.
    refreshqry(QString());
}

QString TItem_frm::listSql(const QString &Text) const
{
    return QStringLiteral("select a.*, b.groupname from  pitem  a left join itemgroup b on a.grpid=b.grpid ") +
           QStringLiteral(" where (particular like '%") + EscapeQuotes(Text) + QStringLiteral("%") +
           QStringLiteral("'") + QStringLiteral(")") + QStringLiteral(" order by ittype, particular");
}

MasterSetup *TItem_frm::createSetup()
{
    return new TItemsetup_frm(this);
}

void TItem_frm::deleteRecord()
{
    // The item id is read from the current grid row; pdetail.itemid and odetail.itemid are passed
    // as the columns that refer to it.
    deleteGuarded(QStringLiteral("pitem"),
                  QStringLiteral("itemid=") + QString::number(DBGrid1->current(QStringLiteral("itemid")).toInt()),
                  {QStringLiteral("pdetail.itemid"), QStringLiteral("odetail.itemid")});
}

void TItem_frm::Export1Click()
{
    // The export ignores the search box and orders by group name first, unlike the on-screen
    // order.
    ExportQueryToFile(
        FirmName, CompanyAddress, QStringLiteral("Item List"), QString(), QString(), QStringLiteral("dcorvane"),
        QStringLiteral(" select b.groupname, a.* from  pitem  a left join itemgroup b on a.grpid=b.grpid ") +
            QStringLiteral(" order by b.groupname, ittype, particular "),
        QString(), QString(), QString());
}
