#pragma once
// Unit daterange: the report-period dialog, created once at start-up and shown by every
// date-range report. Its period controls come with the reports that use it.

#include <QDialog>

class TDateRangeFrm : public QDialog {
    Q_OBJECT
public:
    explicit TDateRangeFrm(QWidget *parent = nullptr);
};

extern TDateRangeFrm *DateRangeFrm;
