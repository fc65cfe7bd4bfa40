#pragma once
// "Guest Trail": the checks charged to the rooms of guests still in house, up to a day,
// one line per check with its net amount, and their total. A double-click on a line opens
// the sales book of that guest.

#include "frame/DateRangeReportForm.h"

class GuestTrailDialog : public DateRangeReportForm {
    Q_OBJECT
public:
    // cutoffDate asks the day; dateRange is handed on to the sales book.
    explicit GuestTrailDialog(CutoffDateDialog *cutoffDate = nullptr, DateRangeDialog *dateRange = nullptr,
                              QWidget *parent = nullptr);

    // The sales book for the current line's guest, after its period is asked.
    void openSalesBook();

protected:
    void refresh() override;
    void printReport(const QString &mode) override;
    void rowActivated() override { openSalesBook(); }

private:
    QString m_gridSql;
};
