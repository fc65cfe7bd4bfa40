#pragma once
// The form every date-range report shares: "&Date Range" asks the period and refreshes, the
// period shown in the calendar it was typed in, a read-only grid rebuilt by one query, the
// totals under it in "###,##0.00", the menu "Report" with "Preview" and "Print", and "E&xit"
// (Esc) as the only way to close. The grid stays empty until the first refresh.
//
// A report describes its columns and total boxes in its constructor and implements
// refresh(), which loads the grid (loadGrid) and the totals (loadTotals) for the session's
// period; printReport() serves "Preview" and "Print".

#include "frame/GridColumns.h"
#include "frame/MenuCommands.h"
#include "platform/Database.h"
#include "platform/GridModel.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

class DateRangeDialog;
class QAction;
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
    QPushButton *btnDateRange;
    QLineEdit *txtFrom; // the period's first day, "From"
    QLineEdit *txtTo;   // its last day, "To"
    QTableView *grid;
    QMenu *menuReport;
    QAction *actPreview;
    QAction *actPrint;
    QAction *actExit;

    // "&Date Range": the period dialog, the period's texts, then the grid and the totals.
    void askPeriodAndRefresh();
    // The grid and the totals again for the same period; an error is shown and the form keeps
    // what it showed.
    void reload();

    GridModel *rows() const { return m_model; }
    QVariant current(const QString &field) const; // of the current row; null on an empty grid
    QLineEdit *totalBox(const QString &field) const;

protected:
    // dateRange is the period dialog of the run; without one the form keeps its own.
    DateRangeReportForm(const QString &caption, DateRangeDialog *dateRange, QWidget *parent);

    virtual void refresh() = 0;
    virtual void printReport(const QString &mode) = 0; // "Preview" or "Print"
    // A key pressed in the grid; true when the report used it.
    virtual bool gridKeyPressed(QKeyEvent *) { return false; }
    // A double-click on a row.
    virtual void rowActivated() {}

    void setColumns(const QList<ReportColumn> &columns, const QStringList &moneyFields);
    // A read-only total box "txt" + Field under the grid, in the order added; caption (may be
    // empty) stands above it.
    QLineEdit *addTotal(const QString &field, const QString &caption = QString());
    // Further controls of a report, on the line of the period.
    QHBoxLayout *controlLine() const { return m_controls; }

    // The grid's rows from sql; the grids read through the read-only connection unless told.
    void loadGrid(const QString &sql, const GridModel::Binder &bind,
                  const QString &connectionName = ConnectionName::Grid);
    // One row of sums on the main connection: each total box from the column of its field;
    // NULL, the sum of no rows, reads 0.00.
    void loadTotals(const QString &sql, const GridModel::Binder &bind);
    void setTotal(const QString &field, double value);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPeriod();
    void arrange();

    DateRangeDialog *m_dateRange;
    GridModel *m_model;
    QHBoxLayout *m_controls;
    QHBoxLayout *m_totals;
    QList<ReportColumn> m_columns;
    QHash<QString, QLineEdit *> m_totalBoxes; // by lower-case field
    bool m_keysInstalled = false;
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
