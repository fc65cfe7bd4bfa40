#pragma once
// The printed income summary: one line per category, item, item group or business source
// with its quantity and amounts, and the totals. Its labels caption (the title, "Income
// Summary"), reporton and dateon (what the lines are and which date they count by), id and
// particular (the first two column titles) are set by the print routine.

#include "platform/drawing/report/ReportLayout.h"

class IncomeSummaryLayout : public ReportLayout {
public:
    IncomeSummaryLayout();
};
