#pragma once
// "Source Detail": the printed checks charged to one business source in a period, with the
// guest's payment mode and the six totals.

#include "pos/SourceChecksForm.h"

class SourceDetailDialog : public SourceChecksForm {
    Q_OBJECT
public:
    explicit SourceDetailDialog(DateRangeDialog *dateRange = nullptr, QWidget *parent = nullptr);
};
