#pragma once
// "Cash Receipt": the receipts of a period, those written at check-out and those written
// by cash settlement, with the user who took each and their total; printed as the
// "Cash Register".

#include "frame/DateRangeReportForm.h"

class CashRegisterDialog : public DateRangeReportForm {
    Q_OBJECT
public:
    explicit CashRegisterDialog(DateRangeDialog *dateRange = nullptr, QWidget *parent = nullptr);

protected:
    void refresh() override;
    // Before any refresh it loads the session's period first.
    void printReport(const QString &mode) override;
};
