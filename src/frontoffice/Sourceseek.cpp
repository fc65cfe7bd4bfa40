/*
 * Looks up bsource rows by name on the "dCorvane" connection. takeRow sets SourceId and SourceName
 * from the current row, and createSetup opens TSmastersetup_frm to add a source.
 */
#include "frontoffice/Sourceseek.h"

#include "frontoffice/Smastersetup.h"

TSourceseek_frm::TSourceseek_frm(QWidget *parent)
    : MasterSeek(QStringLiteral("Source Search"),
                 {{QStringLiteral("sourceid"), QStringLiteral("Source Id")},
                  {QStringLiteral("sourcenm"), QStringLiteral("Source Name")}},
                 {QStringLiteral("Edit1"), QStringLiteral("sourcenm"), true}, parent)
{
}

void TSourceseek_frm::reload(const QString &Text)
{
    DBGrid1->load(QStringLiteral("dCorvane"),
                  nameSearchSql(QStringLiteral("bsource"), QStringLiteral("sourcenm"), Text));
}

void TSourceseek_frm::takeRow(int row)
{
    // A negative row gives SourceId 0 and an empty SourceName, so a caller can test SourceId for
    // "nothing chosen".
    SourceId = row < 0 ? 0 : DBGrid1->current(QStringLiteral("sourceid")).toInt();
    SourceName = row < 0 ? QString() : DBGrid1->current(QStringLiteral("sourcenm")).toString();
}

MasterSetup *TSourceseek_frm::createSetup()
{
    return new TSmastersetup_frm(this);
}
