#include "frontoffice/SourceList.h"

#include "frontoffice/SourceSetup.h"
#include "layouts/SourceListLayout.h"

SourceList::SourceList(QWidget *parent)
    : MasterList(QStringLiteral("Source Master Setup"),
                 {{QStringLiteral("sourceid"), QStringLiteral("Source Id")},
                  {QStringLiteral("sourcenm"), QStringLiteral("Source Name")}},
                 QStringLiteral("sourceid"), parent)
{
    reload(QString());
}

QString SourceList::listSql(const QString &text) const
{
    return nameSearchSql(QStringLiteral("bsource"), QStringLiteral("sourcenm"), text);
}

MasterSetup *SourceList::createSetup()
{
    return new SourceSetup(this);
}

void SourceList::deleteRecord()
{
    // A source charged on a stay or on a check keeps its row, so no ledger line loses its source.
    deleteGuarded(QStringLiteral("bsource"),
                  QStringLiteral("sourceid=") + QString::number(grid->current(QStringLiteral("sourceid")).toInt()),
                  {QStringLiteral("inhouse.sourceid"), QStringLiteral("posbook.sourceid")});
}

void SourceList::printList()
{
    previewMasterList<SourceListLayout>();
}
