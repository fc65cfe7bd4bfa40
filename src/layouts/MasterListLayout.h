#pragma once
// The printed list of a master: the common list header, one line per row of the master's
// statement, and the header also when the table has no rows.

#include "layouts/ListHeader.h"
#include "platform/drawing/report/ReportLayout.h"

class MasterListLayout : public ReportLayout {
protected:
    MasterListLayout(const QString &title, const QString &sql, const std::vector<ListColumn> &columns);
};

// "&List" of a master list: the layout previewed with the header of the logged-in firm and
// business date; the search box plays no part.
template <class Layout> void previewMasterList()
{
    LayoutRun run;
    run.captions = ListHeader::captions();
    RunLayout<Layout>(run);
}
