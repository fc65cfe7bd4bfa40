/*
 * Lays out the header titled "Nationality Report" with three columns: id, nationality and a
 * right-set count. The constructor sets no statement of its own.
 */
#include "layouts/NationalityReportLayout.h"

#include "layouts/ListHeader.h"

NationalityReportLayout::NationalityReportLayout()
{
    ListHeader::build(report, QStringLiteral("Nationality Report"));
    ListHeader::addColumns(report, {{QStringLiteral("Id"), QStringLiteral("natid"), 25},
                                    {QStringLiteral("Nationality"), QStringLiteral("nationality"), 80},
                                    {QStringLiteral("Count"), QStringLiteral("cnt"), 20, QString(), Qt::AlignRight}});
}
