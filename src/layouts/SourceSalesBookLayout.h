#pragma once
// "Settlement By Source Detail": the printed checks of a period source by source, each
// source's name over its checks and their subtotal, and the total of all sources. The
// report runs over the sources (query); checks holds the checks of one source and takes
// its :sourceid from the source's row.

#include "platform/drawing/report/ReportLayout.h"

class SourceSalesBookLayout : public ReportLayout {
public:
    SourceSalesBookLayout();

    Query checks;
};
