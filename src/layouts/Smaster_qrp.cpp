/*
 * Master list of bsource ordered by source name: the code in 25 mm and the name in 120 mm.
 */
#include "layouts/Smaster_qrp.h"

TSmaster_qrp::TSmaster_qrp()
    : MasterListLayout(QStringLiteral("Source List"), QStringLiteral("select * from bsource order by sourcenm"),
                       {{QStringLiteral("Code"), QStringLiteral("sourceid"), 25},
                        {QStringLiteral("Source Name"), QStringLiteral("sourcenm"), 120}})
{
}
