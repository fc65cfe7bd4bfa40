/*
 * Shows the sale items with their group name, searched by particular, and adds an Export entry to
 * the Function menu. The list query and the export both left-join pitem to itemgroup on grpid, so
 * an item without a matching group still appears, with an empty group name. Deleting goes through
 * deleteGuarded, with pdetail and odetail named as the tables that still use an item.
 */
#include "frontoffice/ItemList.h"

#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "frame/ListExport.h"
#include "frontoffice/ItemSetup.h"
#include "platform/Database.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

ItemList::ItemList(QWidget *parent)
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
    // Rate and both percents are displayed as money amounts.
    grid->rows()->setMoneyColumns({QStringLiteral("rate"), QStringLiteral("vat"), QStringLiteral("scharge")});
    QAction *exportAction = new QAction(QStringLiteral("Export"), this);
    exportAction->setObjectName(QStringLiteral("actExport"));
    // Wrapped in runGuarded like the list's buttons, so a failing export is reported and the list
    // stays open.
    connect(exportAction, &QAction::triggered, this, [this] { FormHelper::runGuarded([this] { exportList(); }); });
    // value(0) yields null on an empty menu, and insertAction then appends; here the Exit item
    // added by MasterList already exists, so Export lands before it.
    menuFunction->insertAction(menuFunction->actions().value(0), exportAction);
    // The first load runs here so that this class's listSql is dispatched, which would not happen
    // from MasterList's own constructor.
    reload(QString());
}

QString ItemList::listSql(const QString &text) const
{
    // The escaped text is wrapped in % on both sides, so "tea" gives particular like '%tea%';
    // empty text matches every item with a non-null particular. Rows are ordered by category, then
    // particular.
    return QStringLiteral("select a.*, b.groupname from  pitem  a left join itemgroup b on a.grpid=b.grpid ") +
           QStringLiteral(" where (particular like '%") + EscapeQuotes(text) + QStringLiteral("%") +
           QStringLiteral("'") + QStringLiteral(")") + QStringLiteral(" order by ittype, particular");
}

MasterSetup *ItemList::createSetup()
{
    return new ItemSetup(this);
}

void ItemList::deleteRecord()
{
    // The condition names the current item's key, for example itemid=42, and the dependents are
    // checked against it before and during the delete.
    deleteGuarded(QStringLiteral("pitem"),
                  QStringLiteral("itemid=") + QString::number(grid->current(QStringLiteral("itemid")).toInt()),
                  {QStringLiteral("pdetail.itemid"), QStringLiteral("odetail.itemid")});
}

void ItemList::exportList()
{
    // The export ignores the search box and writes every item, ordered by group name, category and
    // particular, under the firm's name and address.
    ExportQueryToFile(
        Session::current().firmName, Session::current().companyAddress, QStringLiteral("Item List"), QString(),
        QString(), ConnectionName::Main,
        QStringLiteral(" select b.groupname, a.* from  pitem  a left join itemgroup b on a.grpid=b.grpid ") +
            QStringLiteral(" order by b.groupname, ittype, particular "),
        QString(), QString(), QString());
}
