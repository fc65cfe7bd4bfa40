#pragma once
// The printed "Invoice Detail": the printed checks of a period with the gross of each item
// category, the check's amount, discount, total, service charge, VAT and net, and the sums
// of every column. Its dates are always AD.

#include "platform/drawing/report/ReportLayout.h"

class InvoiceDetailLayout : public ReportLayout {
public:
    InvoiceDetailLayout();
};
