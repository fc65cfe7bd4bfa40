#pragma once
// "Item Detail Summary": the quantity of each item ordered in a period, with its category.
// The header prints also when no item was ordered.

#include "platform/drawing/report/ReportLayout.h"

class ItemSummaryLayout : public ReportLayout {
public:
    ItemSummaryLayout();
};
