/*
 * The nationality list form built on MasterList, with the nation table's code and nationality
 * shown as columns. Its search matches the nationality, add and edit use NationalitySetup, and
 * NationalityListLayout prints the list. A delete is refused while a register row still holds the
 * nationality's code.
 */
#include "frontoffice/NationalityList.h"

#include "frame/SqlRoutines.h"
#include "frontoffice/NationalitySetup.h"
#include "layouts/NationalityListLayout.h"

NationalityList::NationalityList(QWidget *parent)
    : MasterList(QStringLiteral("National Master Setup"),
                 {{QStringLiteral("natid"), QStringLiteral("Nation Id")},
                  {QStringLiteral("nationality"), QStringLiteral("Nationality")}},
                 QStringLiteral("natid"), parent)
{
    // Built with an empty search, so the form opens listing every nationality.
    reload(QString());
}

QString NationalityList::listSql(const QString &text) const
{
    return nameSearchSql(QStringLiteral("nation"), QStringLiteral("nationality"), text);
}

MasterSetup *NationalityList::createSetup()
{
    return new NationalitySetup(this);
}

void NationalityList::deleteRecord()
{
    // The current row's code is quoted into the condition, which is also tested against
    // register.natid before the delete.
    deleteGuarded(QStringLiteral("nation"),
                  QStringLiteral("natid=") + SqlQuote(grid->current(QStringLiteral("natid")).toString()),
                  {QStringLiteral("register.natid")});
}

void NationalityList::printList()
{
    previewMasterList<NationalityListLayout>();
}
