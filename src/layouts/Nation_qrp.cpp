/*
 * Master list of the nation table ordered by nationality: the code in 25 mm and the nationality in
 * 120 mm.
 */
#include "layouts/Nation_qrp.h"

TNation_qrp::TNation_qrp()
    : MasterListLayout(QStringLiteral("Nationality List"), QStringLiteral("select * from nation order by nationality"),
                       {{QStringLiteral("Code"), QStringLiteral("natid"), 25},
                        {QStringLiteral("Nationality"), QStringLiteral("nationality"), 120}})
{
}
