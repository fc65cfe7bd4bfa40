#pragma once
// "Invoice Detail": the printed checks of a period with the gross of each item category in
// its own column, the check's amounts and the twelve totals under them. Its "Report" menu
// also previews the check lines (of printed checks, of all checks or of unprinted ones)
// and the item quantities (of printed or unprinted checks).

#include "frame/DateRangeReportForm.h"

#include <functional>

class InvoiceDetailDialog : public DateRangeReportForm {
    Q_OBJECT
public:
    explicit InvoiceDetailDialog(DateRangeDialog *dateRange = nullptr, QWidget *parent = nullptr);

    QAction *actInvoiceDetail;
    QAction *actKotDetail;
    QAction *actInvoiceDetailNotPrinted;
    QAction *actItemDetailSummary;
    QAction *actItemSummaryNotPrinted;

protected:
    void refresh() override;
    void printReport(const QString &mode) override;

private:
    QAction *addReportItem(const QString &name, const QString &caption, const std::function<void()> &report);
};
