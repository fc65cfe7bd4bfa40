#pragma once
// The dates of the date dialogs, typed in the calendar chosen under "Date Type": each date
// has a box typed digit by digit in BS and a picker for AD in the same place, and only the
// one of the chosen calendar shows. Every switch of the calendar shows the dates the
// dialog gives (what was typed in the other calendar is dropped).

#include <QDate>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;

class BsAdDateBox : public QWidget {
    Q_OBJECT
public:
    struct Date {
        QString label;     // the caption beside the date
        QString labelName; // the object names of the caption, the BS box and the AD picker
        QString bsName;
        QString adName;
    };
    // `shown` gives the AD dates the boxes show, one a date, each time the calendar switches.
    BsAdDateBox(const QList<Date> &dates, std::function<QList<QDate>()> shown, QWidget *parent = nullptr);

    QComboBox *cboDateType; // "BS", "AD"
    QList<QLineEdit *> bsBoxes;
    QList<QDateEdit *> adPickers;

    bool isBs() const;
    QString dateType() const { return isBs() ? QStringLiteral("BS") : QStringLiteral("AD"); }
    // Back to BS with the dates shown: every showing of a date dialog starts so.
    void startInBs();
    // The dates typed, as AD dates; none when a BS date is not in the calendar.
    std::optional<QList<QDate>> typedDates() const;

private:
    void showDates();

    std::function<QList<QDate>()> m_shown;
};
