#pragma once
// "Date Query Utility": a date in both calendars, with its weekday and each calendar's
// date in words. Enter in either box converts its date into the other box; a box left
// with a date that is no date of its calendar takes the focus back. It opens on the
// business date.

#include <QDialog>

class QAction;
class QDate;
class QLabel;
class QLineEdit;

class DateConverterDialog : public QDialog {
    Q_OBJECT
public:
    explicit DateConverterDialog(QWidget *parent = nullptr);

    QLineEdit *txtBsDate;
    QLineEdit *txtAdDate;
    QLabel *lblWeekday;
    QLabel *lblBsInWords;
    QLabel *lblAdInWords;
    QAction *actExit;

public slots:
    void convertBs(); // Enter in the BS box
    void convertAd(); // Enter in the AD box

protected:
    void showEvent(QShowEvent *event) override;

private:
    void describe(const QDate &ad);
};
