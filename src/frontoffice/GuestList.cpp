/*
 * Lists the guest register with each guest's nationality joined from nation, filtered by part of
 * the name and ordered by name. Adding and editing open GuestSetup, and the printed list uses
 * GuestListLayout.
 */
#include "frontoffice/GuestList.h"

#include "core/SqlRoutines.h"
#include "frontoffice/GuestSetup.h"
#include "layouts/GuestListLayout.h"

#include <QPushButton>

GuestList::GuestList(QWidget *parent)
    : MasterList(QStringLiteral("Guest Master Setup"),
                 {{QStringLiteral("guestid"), QStringLiteral("Id")},
                  {QStringLiteral("guestname"), QStringLiteral("Guest Name")},
                  {QStringLiteral("nationality"), QStringLiteral("Nationality ")},
                  {QStringLiteral("address"), QStringLiteral("Address ")},
                  {QStringLiteral("telephone"), QStringLiteral("Contact No.")},
                  {QStringLiteral("email"), QStringLiteral("Em@il")},
                  {QStringLiteral("guestclass"), QStringLiteral("Class")}},
                 QStringLiteral("guestid"), parent)
{
    btnDelete->setEnabled(false);
    // An empty search gives like '%%', which loads every guest that has a name as soon as the form
    // is built.
    reload(QString());
}

QString GuestList::listSql(const QString &text) const
{
    // The left join keeps guests whose natid has no nation row; their nationality comes back null.
    return QStringLiteral("select a.*, b.nationality from  register a left join nation b on a.natid=b.natid ") +
           QStringLiteral(" where  a.guestname like '%") + EscapeQuotes(text) + QStringLiteral("%") +
           QStringLiteral("'") + QStringLiteral(" order by guestname");
}

MasterSetup *GuestList::createSetup()
{
    return new GuestSetup(this);
}

void GuestList::printList()
{
    previewMasterList<GuestListLayout>();
}
