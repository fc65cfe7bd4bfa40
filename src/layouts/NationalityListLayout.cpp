#include "layouts/NationalityListLayout.h"

// The same title, statement and columns as TNation_qrp: the nation table by nationality, with a
// code column and a nationality column.
NationalityListLayout::NationalityListLayout()
    : MasterListLayout(QStringLiteral("Nationality List"), QStringLiteral("select * from nation order by nationality"),
                       {{QStringLiteral("Code"), QStringLiteral("natid"), 25},
                        {QStringLiteral("Nationality"), QStringLiteral("nationality"), 120}})
{
}
