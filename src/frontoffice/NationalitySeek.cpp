/*
 * The nationality lookup on MasterSeek: it lists nation rows ordered by nationality, filters them
 * by the search text and fills natId and nationality from the chosen row. F6 opens
 * NationalitySetup to add one. Double-clicks and grid moves copy the nationality into the box; Esc
 * closes.
 */
#include "frontoffice/NationalitySeek.h"

#include "core/SqlRoutines.h"
#include "frontoffice/NationalitySetup.h"
#include "platform/Database.h"

NationalitySeek::NationalitySeek(QWidget *parent)
    : MasterSeek(QStringLiteral("National Master Setup"),
                 {{QStringLiteral("natid"), QStringLiteral("Nation Id")},
                  {QStringLiteral("nationality"), QStringLiteral("Nationality")}},
                 {QStringLiteral("nationality"), false}, parent)
{
}

void NationalitySeek::reload(const QString &text)
{
    // With text "IND" the statement gains " where (nationality like '%IND%')", a match anywhere in
    // the name; quotes in the text are escaped first.
    QString sql = QStringLiteral("select * from  nation ");
    if (!text.isEmpty())
        sql += QStringLiteral(" where (nationality like '%") + EscapeQuotes(text) + QStringLiteral("%") +
               QStringLiteral("'") + QStringLiteral(")");
    grid->load(ConnectionName::Main, sql + QStringLiteral(" order by nationality"));
}

void NationalitySeek::takeRow(int row)
{
    // A closing over an empty grid leaves both fields empty.
    natId = row < 0 ? QString() : grid->current(QStringLiteral("natid")).toString();
    nationality = row < 0 ? QString() : grid->current(QStringLiteral("nationality")).toString();
}

MasterSetup *NationalitySeek::createSetup()
{
    return new NationalitySetup(this);
}
