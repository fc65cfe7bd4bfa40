/*
 * The nationality lookup on MasterSeek: it lists nation rows on dCorvane ordered by nationality,
 * narrowed to names containing the search text. It fills NatId and Nationality from the row in the
 * grid when the lookup closes. F6 opens TNationsetup_frm to add one.
 */
#include "frontoffice/Nationseek.h"

#include "frame/MyFunction.h"
#include "frontoffice/Nationsetup.h"

TNationseek_frm::TNationseek_frm(QWidget *parent)
    : MasterSeek(QStringLiteral("National Master Setup"),
                 {{QStringLiteral("natid"), QStringLiteral("Nation Id")},
                  {QStringLiteral("nationality"), QStringLiteral("Nationality")}},
                 {QStringLiteral("Edit1"), QStringLiteral("nationality"), false}, parent)
{
}

void TNationseek_frm::reload(const QString &Text)
{
    QString sql = QStringLiteral("select * from  nation ");
    if (!Text.isEmpty())
        sql += QStringLiteral(" where (nationality like '%") + EscapeQuotes(Text) + QStringLiteral("%") +
               QStringLiteral("'") + QStringLiteral(")");
    // The search text is escaped for quotes; "IND" gives " where (nationality like '%IND%')".
    DBGrid1->load(QStringLiteral("dCorvane"), sql + QStringLiteral(" order by nationality"));
}

void TNationseek_frm::takeRow(int row)
{
    // An empty grid leaves both fields empty.
    NatId = row < 0 ? QString() : DBGrid1->current(QStringLiteral("natid")).toString();
    Nationality = row < 0 ? QString() : DBGrid1->current(QStringLiteral("nationality")).toString();
}

MasterSetup *TNationseek_frm::createSetup()
{
    return new TNationsetup_frm(this);
}
