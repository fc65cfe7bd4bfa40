#pragma once
// "Sales Book" of one business source: every check charged to the source in a period,
// printed or not, with the guest's payment mode and five totals. Its printed book, like
// every sales book, holds the printed checks only.

#include "pos/SourceChecksForm.h"

class SourceTransferDetailDialog : public SourceChecksForm {
    Q_OBJECT
public:
    explicit SourceTransferDetailDialog(DateRangeDialog *dateRange = nullptr, QWidget *parent = nullptr);
};
