/*
 * Runs the given statement under the shared header and columns, and prints the header even when
 * there are no rows.
 */
#include "layouts/MasterListLayout.h"

MasterListLayout::MasterListLayout(const QString &title, const QString &sql, const std::vector<ListColumn> &columns)
{
    query.setText(sql);
    report.printIfEmpty = true;
    ListHeader::build(report, title);
    ListHeader::addColumns(report, columns);
}
