#pragma once
// "Income Summary": the check lines of a period summed by item category, item or item group,
// by the bill date (lines of printed checks) or by the KOT date (every line). A changed
// choice counts from the next "&Date Range" or "Preview" on; "Print" has no action, the
// preview window prints.

#include "frame/DateRangeReportForm.h"

class QComboBox;

class IncomeSummaryDialog : public DateRangeReportForm {
    Q_OBJECT
public:
    explicit IncomeSummaryDialog(DateRangeDialog *dateRange = nullptr, QWidget *parent = nullptr);

    QComboBox *cboReport; // "Category", "Item", "Item Group": kind 0, 1, 2
    QComboBox *cboDate;   // "BillDate", "KOT Date"

    QString dateField() const; // the pdetail column cboDate counts by

protected:
    void refresh() override;
    void printReport(const QString &mode) override;
    void showEvent(QShowEvent *event) override;
};
