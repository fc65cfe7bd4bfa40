#include "layouts/MasterListLayout.h"

MasterListLayout::MasterListLayout(const QString &title, const QString &sql, const std::vector<ListColumn> &columns)
{
    Query1.setText(sql);
    QuickRep1.printIfEmpty = true;
    ListHeader::build(QuickRep1, title);
    ListHeader::addColumns(QuickRep1, columns);
}
