#pragma once
// The printed "Cash Register": the receipts of a period, those of check-outs and those of
// cash settlements, with the user who took each and their total.

#include "platform/drawing/report/ReportLayout.h"

class CashRegisterLayout : public ReportLayout {
public:
    CashRegisterLayout();
};
