#pragma once
// "Source Summary": the printed checks of a period charged to business sources, summed per
// source and payment mode of the guest's stay (a missing one named "CASH"). A double-click
// lists the checks of the row's source; "Summary Detail" prints every source's checks.

#include "frame/DateRangeReportForm.h"

class SourceSummaryDialog : public DateRangeReportForm {
    Q_OBJECT
public:
    explicit SourceSummaryDialog(DateRangeDialog *dateRange = nullptr, QWidget *parent = nullptr);

    QAction *actSummaryDetail;

protected:
    void refresh() override;
    // "Preview" shows the settlement summary; printing goes through its preview window.
    void printReport(const QString &mode) override;
    void rowActivated() override;
};
