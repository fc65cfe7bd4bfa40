#pragma once
// The form every date-range report shares: "&Date Range" asks the period and refreshes, the
// period shown in the calendar it was typed in, a read-only grid rebuilt by one query, the
// totals under it in "###,##0.00", the menu "Report" with "Preview" and "Print", and "E&xit"
// (Esc) as the only way to close. The grid stays empty until the first refresh.
// Two variants share the rest: a report up to one day ("&Upto Date" and the cut-off date
// dialog), and a list without a period, loaded when it is first shown.
//
// A report describes its columns and total boxes in its constructor and implements
// refresh(), which loads the grid (loadGrid) for the session's period; the totals are the
// sums of the rows the grid read, so the period is read once. printReport() serves
// "Preview" and "Print".

#include "frame/GridColumns.h"
#include "frame/MenuCommands.h"
#include "platform/Database.h"
#include "platform/drawing/GridModel.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

class CutoffDateDialog;
class DateRangeDialog;
class QAction;
class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

// A grid column; adField, when set, is shown in its place while the period is in AD
// (a date column: the BS date, or the AD date of the same row).
struct ReportColumn {
    ReportColumn(const QString &title, const QString &field, const QString &adField = QString())
        : title(title), field(field), adField(adField)
    {
    }
    QString title;
    QString field;
    QString adField;
};

class DateRangeReportForm : public QDialog {
    Q_OBJECT
public:
    QPushButton *btnDateRange; // "&Date Range", or "&Upto Date" in a report up to one day
    QLineEdit *txtFrom;        // the period's first day, "From"
    QLineEdit *txtTo;          // its last day, "To"
    QLineEdit *txtUpto;        // a report up to one day: that day, "Upto"
    QTableView *grid;
    QMenu *menuReport;
    QAction *actPreview;
    QAction *actPrint;
    QAction *actExit;

    // "&Date Range": the period dialog, the period's texts, then the grid and the totals
    // ("&Upto Date": the cut-off date dialog instead); nothing while the report still lacks
    // a choice of its own (readyForPeriod).
    void askPeriodAndRefresh();
    // The grid and the totals again for the same period; an error is shown and the form keeps
    // what it showed.
    void reload();

    GridModel *rows() const { return m_model; }
    QVariant current(const QString &field) const; // of the current row; null on an empty grid
    // Makes the first row whose field equals value current; false when none does.
    bool locate(const QString &field, const QVariant &value);
    QLineEdit *totalBox(const QString &field) const;

protected:
    // dateRange is the period dialog of the run; without one the form keeps its own.
    DateRangeReportForm(const QString &caption, DateRangeDialog *dateRange, QWidget *parent);
    // A report of the rows up to one day, asked with cutoffDate (the run's, or one of its
    // own); dateRange is kept for the reports this one opens.
    DateRangeReportForm(const QString &caption, CutoffDateDialog *cutoffDate, DateRangeDialog *dateRange,
                        QWidget *parent);
    // A list without a period: no button and no period boxes; refreshed when first shown.
    DateRangeReportForm(const QString &caption, QWidget *parent);

    virtual void refresh() = 0;
    virtual void printReport(const QString &mode) = 0; // "Preview" or "Print"
    // False while the report lacks a choice the period alone does not give (it then asks for
    // that choice itself); "&Date Range" does nothing until then.
    virtual bool readyForPeriod() { return true; }
    // A key pressed in the grid; true when the report used it.
    virtual bool gridKeyPressed(QKeyEvent *) { return false; }
    // A double-click on a row.
    virtual void rowActivated() {}

    void setColumns(const QList<ReportColumn> &columns, const QStringList &moneyFields);
    // A read-only total box "txt" + Field under the grid, in the order added, showing the sum
    // of the grid's column (field unless named) over its rows; caption (may be empty) stands
    // above it. Each box is wide enough for a year's total; more boxes than a row holds
    // go on in a second row.
    QLineEdit *addTotal(const QString &field, const QString &caption = QString(), const QString &column = QString());
    // Further controls of a report, on the line of the period.
    QHBoxLayout *controlLine() const { return m_controls; }
    // A search box txtSearch on that line: every key released in it refreshes the report,
    // Down moves into the grid.
    QLineEdit *addSearchBox();
    // The period dialog of the run, for a report this one opens.
    DateRangeDialog *dateRange() const { return m_dateRange; }

    // The grid's rows from sql and the totals of them; the grids read through the read-only
    // connection unless told.
    void loadGrid(const QString &sql, const GridModel::Binder &bind,
                  const QString &connectionName = ConnectionName::Grid);
    // A report printed before any refresh: the session's period shown and the grid and
    // totals loaded for it first, so that what is printed is what the form shows.
    void loadIfNeverLoaded();

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Period { Range, Cutoff, None };
    DateRangeReportForm(const QString &caption, Period period, DateRangeDialog *dateRange, CutoffDateDialog *cutoffDate,
                        QWidget *parent);
    void showPeriod();
    void arrange();

    Period m_period;
    DateRangeDialog *m_dateRange;
    CutoffDateDialog *m_cutoffDate;
    GridModel *m_model;
    QHBoxLayout *m_controls;
    QGridLayout *m_totalGrid; // "Total", then the boxes, at most TotalsInARow a row
    QList<ReportColumn> m_columns;
    struct Total {
        QLineEdit *box;
        QString column;
    };
    QHash<QString, Total> m_totals; // by lower-case field
    QLineEdit *m_search = nullptr;
    bool m_keysInstalled = false;
    bool m_loaded = false; // the grid was loaded at least once
};

// The menu command of a report form: created with the run's period dialog over the window
// that opens it, shown modally and released when it closes.
template <class Form> MenuCommands::Command showReportForm()
{
    return [](const CommandContext &context) {
        Form form(context.dateRange, context.owner);
        form.exec();
    };
}
