/*
 * Prints the guest register through MasterListLayout, which receives the title, the statement and
 * four columns with their widths. The left join keeps guests with no nation row, leaving their
 * nationality blank.
 */
#include "layouts/GuestListLayout.h"

GuestListLayout::GuestListLayout()
    : MasterListLayout(QStringLiteral("Company List"),
                       QStringLiteral("select a.*, b.nationality from register a left join nation b on "
                                      "a.natid=b.natid order by guestname"),
                       {{QStringLiteral("Guest Id"), QStringLiteral("guestid"), 20},
                        {QStringLiteral("Guest Name"), QStringLiteral("guestname"), 80},
                        {QStringLiteral("Class"), QStringLiteral("guestclass"), 20},
                        {QStringLiteral("Nationality"), QStringLiteral("nationality"), 50}})
{
}
