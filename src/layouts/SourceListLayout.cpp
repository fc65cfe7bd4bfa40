#include "layouts/SourceListLayout.h"

// The same title, statement and columns as TSmaster_qrp: bsource by name, with a code column and a
// name column.
SourceListLayout::SourceListLayout()
    : MasterListLayout(QStringLiteral("Source List"), QStringLiteral("select * from bsource order by sourcenm"),
                       {{QStringLiteral("Code"), QStringLiteral("sourceid"), 25},
                        {QStringLiteral("Source Name"), QStringLiteral("sourcenm"), 120}})
{
}
