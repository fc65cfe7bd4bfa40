#pragma once
// The check lines of a period, line by line in date, check and KOT order: the date and the
// check number stand on a check's first line only (also across a page break), then each
// line's KOT, quantity, rate, item, amount and table or room. The title (label caption)
// names which checks are listed.

#include "platform/drawing/report/ReportLayout.h"

class LineDetailLayout : public ReportLayout {
public:
    LineDetailLayout();
};
