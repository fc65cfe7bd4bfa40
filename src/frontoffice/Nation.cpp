/*
 * The nationality list form: it shows rows of the nation table by code and nationality and
 * searches on the nationality through nameSearchSql. Add and edit go through TNationsetup_frm. A
 * delete is refused while any register row still holds the code.
 */
#include "frontoffice/Nation.h"

#include "frame/MyFunction.h"
#include "frontoffice/Nationsetup.h"
#include "layouts/Nation_qrp.h"

TNation_frm::TNation_frm(QWidget *parent)
    : MasterList(QStringLiteral("National Master Setup"),
                 {{QStringLiteral("natid"), QStringLiteral("Nation Id")},
                  {QStringLiteral("nationality"), QStringLiteral("Nationality")}},
                 QStringLiteral("natid"), parent)
{
    // An empty search loads every nationality when the form is built.
    refreshqry(QString());
}

QString TNation_frm::listSql(const QString &Text) const
{
    return nameSearchSql(QStringLiteral("nation"), QStringLiteral("nationality"), Text);
}

MasterSetup *TNation_frm::createSetup()
{
    return new TNationsetup_frm(this);
}

void TNation_frm::deleteRecord()
{
    // The condition is "natid=" followed by the quoted code of the current row; it is matched
    // against register.natid before deleting.
    deleteGuarded(QStringLiteral("nation"),
                  QStringLiteral("natid=") + SqlQuote(DBGrid1->current(QStringLiteral("natid")).toString()),
                  {QStringLiteral("register.natid")});
}

void TNation_frm::printList()
{
    previewMasterList<TNation_qrp>();
}
