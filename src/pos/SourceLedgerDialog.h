#pragma once
// "Source Summary" of the transfers to source ledgers: the printed checks of a period charged
// to business sources, summed per source and payment mode of the guest's stay, a missing
// mode or name left empty. A double-click lists every check of the row's source.

#include "frame/DateRangeReportForm.h"

class SourceLedgerDialog : public DateRangeReportForm {
    Q_OBJECT
public:
    explicit SourceLedgerDialog(DateRangeDialog *dateRange = nullptr, QWidget *parent = nullptr);

protected:
    void refresh() override;
    // "Preview" shows the summary; printing goes through its preview window.
    void printReport(const QString &mode) override;
    void rowActivated() override;
};
