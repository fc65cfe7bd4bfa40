#pragma once
// The "up to" date dialog "UptoDate", created once at start-up and shown by the cut-off
// reports: exec() returns once a date has been set, and the session then holds it
// (cutoffDate as an AD date, dateType the calendar it was typed in). A BS date must be
// in the calendar; an AD date is taken as it is, also outside every fiscal year.

#include <QDialog>

class BsAdDateBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class CutoffDateDialog : public QDialog {
    Q_OBJECT
public:
    explicit CutoffDateDialog(QWidget *parent = nullptr);

    QComboBox *cboDateType; // "BS", "AD"
    QLineEdit *txtCutoffBs;
    QDateEdit *dateCutoff;
    QPushButton *btnSet;

public slots:
    void set();

protected:
    void showEvent(QShowEvent *event) override;

private:
    BsAdDateBox *m_date;
};
