/*
 * Looks up bsource rows by name on the main connection. takeRow copies the chosen id and name into
 * sourceId and sourceName, and createSetup lets the lookup add a source through SourceSetup.
 */
#include "frontoffice/SourceSeek.h"

#include "platform/Database.h"

#include "frontoffice/SourceSetup.h"

SourceSeek::SourceSeek(QWidget *parent)
    : MasterSeek(QStringLiteral("Source Search"),
                 {{QStringLiteral("sourceid"), QStringLiteral("Source Id")},
                  {QStringLiteral("sourcenm"), QStringLiteral("Source Name")}},
                 {QStringLiteral("sourcenm"), true}, parent)
{
}

void SourceSeek::reload(const QString &text)
{
    grid->load(ConnectionName::Main, nameSearchSql(QStringLiteral("bsource"), QStringLiteral("sourcenm"), text));
}

void SourceSeek::takeRow(int row)
{
    // A negative row means nothing was taken, which gives 0 and an empty name.
    sourceId = row < 0 ? 0 : grid->current(QStringLiteral("sourceid")).toInt();
    sourceName = row < 0 ? QString() : grid->current(QStringLiteral("sourcenm")).toString();
}

MasterSetup *SourceSeek::createSetup()
{
    return new SourceSetup(this);
}
