#pragma once
// The report-period dialog "Date Range", created once at start-up and shown by every
// date-range report: exec() returns once a period has been set, and the session then
// holds it (fromDate and toDate as AD dates, dateType the calendar it was typed in).
// There is no cancel: the only way out is a period that passes the checks. Its F5
// reconnects both database connections.

#include <QDialog>

class BsAdDateBox;
class QAction;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class DateRangeDialog : public QDialog {
    Q_OBJECT
public:
    explicit DateRangeDialog(QWidget *parent = nullptr);

    QComboBox *cboDateType; // "BS", "AD"
    QLineEdit *txtFromBs;
    QLineEdit *txtToBs;
    QDateEdit *dateFrom;
    QDateEdit *dateTo;
    QPushButton *btnSet;
    QAction *actReconnect;

public slots:
    // Checks the period typed in the chosen calendar; a good one goes to the session and
    // closes the dialog, a bad one is shown and the dialog stays as the user left it.
    void set();
    void reconnect();

protected:
    void showEvent(QShowEvent *event) override;

private:
    BsAdDateBox *m_dates;
};
