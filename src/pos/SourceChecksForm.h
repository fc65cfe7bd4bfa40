#pragma once
// The checks charged to one business source in a period, with the guest's payment mode and
// their totals: the form both source detail reports share. The detail lists the printed
// checks with their totals after discount; the transfer detail lists every check, printed
// or not, without them. Entering the source box (or "&Date Range" with no source
// chosen) offers the source lookup; a source chosen there is listed for a period asked at
// once. A double-click previews a check's bill as a copy; "Preview" and "Print" print the
// source's printed checks as a sales book under its name. Nothing is listed or printed
// while no source is chosen.

#include "frame/DateRangeReportForm.h"

class SourceChecksForm : public DateRangeReportForm {
    Q_OBJECT
public:
    QLineEdit *txtSourceId; // chosen through the lookup only
    QLineEdit *txtSourceName;

    void setSource(int sourceId, const QString &name);
    // The lookup; a chosen source is then listed for the period the date dialog asks.
    void chooseSource();

protected:
    enum class Listed { PrintedChecks, AllChecks };
    SourceChecksForm(const QString &caption, Listed listed, DateRangeDialog *dateRange, QWidget *parent);

    int sourceId() const; // 0: none chosen
    bool readyForPeriod() override;
    void refresh() override;
    void printReport(const QString &mode) override;
    void rowActivated() override;

private:
    bool m_printedOnly;
};

// A summary's drill-down: the checks of one source in Form, for a period asked at once,
// shown modally over owner.
template <class Form>
void ShowSourceChecks(DateRangeDialog *dateRange, QWidget *owner, int sourceId, const QString &name)
{
    Form form(dateRange, owner);
    form.setSource(sourceId, name);
    form.askPeriodAndRefresh();
    form.exec();
}
