#pragma once
// The printed sales book, "Sales Book": the printed checks of a period with their amounts,
// in date and number order, and their totals. Its label sourcename names the business
// source when the book is printed for one.

#include "platform/drawing/report/ReportLayout.h"

class SalesBookLayout : public ReportLayout {
public:
    SalesBookLayout();
};
