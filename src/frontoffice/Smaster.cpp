/*
 * Lists bsource rows by name search through MasterList. It opens TSmastersetup_frm to add or edit
 * a source and previews TSmaster_qrp for printing. Deletion goes through deleteGuarded, which is
 * given the inhouse and posbook sourceid columns that may still refer to the source.
 */
#include "frontoffice/Smaster.h"

#include "frontoffice/Smastersetup.h"
#include "layouts/Smaster_qrp.h"

Tsmaster_frm::Tsmaster_frm(QWidget *parent)
    : MasterList(QStringLiteral("Source Master Setup"),
                 {{QStringLiteral("sourceid"), QStringLiteral("Source Id")},
                  {QStringLiteral("sourcenm"), QStringLiteral("Source Name")}},
                 QStringLiteral("sourceid"), parent)
{
    // The list is loaded with an empty search text as soon as the form is built.
    refreshqry(QString());
}

QString Tsmaster_frm::listSql(const QString &Text) const
{
    return nameSearchSql(QStringLiteral("bsource"), QStringLiteral("sourcenm"), Text);
}

MasterSetup *Tsmaster_frm::createSetup()
{
    return new TSmastersetup_frm(this);
}

void Tsmaster_frm::deleteRecord()
{
    // A source charged on a stay or on a check keeps its row, so no ledger line loses its source.
    deleteGuarded(QStringLiteral("bsource"),
                  QStringLiteral("sourceid=") + QString::number(DBGrid1->current(QStringLiteral("sourceid")).toInt()),
                  {QStringLiteral("inhouse.sourceid"), QStringLiteral("posbook.sourceid")});
}

void Tsmaster_frm::printList()
{
    previewMasterList<TSmaster_qrp>();
}
