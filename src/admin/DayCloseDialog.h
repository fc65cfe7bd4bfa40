#pragma once
// "DayClose": moves the business date (config CURRENT_DATE) on by one day and ends the
// program; the next login works on the new date. The day cannot be closed ahead of the
// computer's date, nor twice from two workstations, nor into a day the calendar lacks.

#include <QDialog>

class QPushButton;

class DayCloseDialog : public QDialog {
    Q_OBJECT
public:
    explicit DayCloseDialog(QWidget *parent = nullptr);

    QPushButton *btnDayClose;
    QPushButton *btnClose;

public slots:
    void closeDay();
};
