#pragma once
// The report-period dialog "Date Range", created once at start-up and shown by every
// date-range report.

#include <QDialog>

class DateRangeDialog : public QDialog {
    Q_OBJECT
public:
    explicit DateRangeDialog(QWidget *parent = nullptr);
};
