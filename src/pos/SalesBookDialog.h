#pragma once
// "Sales Book": the printed checks of a period, settled or not, of every firm, in date and
// number order, optionally of one guest, with their totals. F2 on a check cancels it after
// the master password; "Nationalitywise Report" counts the period's arrivals by nationality.

#include "frame/DateRangeReportForm.h"

class SalesBookDialog : public DateRangeReportForm {
    Q_OBJECT
public:
    explicit SalesBookDialog(DateRangeDialog *dateRange = nullptr, QWidget *parent = nullptr);

    QLineEdit *txtGuestId; // "0" or empty: every guest
    QLineEdit *txtGuestName;
    QAction *actNationalityReport;

    // F2: the master password, "Are You Sure" / "Cancel Invoice", then the current check's
    // amounts set to 0 and its lines removed in one transaction.
    void cancelInvoice();
    void previewNationalityReport();

protected:
    void refresh() override;
    void printReport(const QString &mode) override;
    bool gridKeyPressed(QKeyEvent *event) override;
};
