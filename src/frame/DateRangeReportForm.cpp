/*
 * Lays out the shared report form: a control line with the period button and boxes, the grid, and
 * a grid of total boxes under it, all built in the delegating constructor for one of three period
 * kinds. The period kind decides which dialog askPeriodAndRefresh runs and which period boxes are
 * visible. Loading runs through the report's refresh, which calls loadGrid; the model's reset then
 * triggers arrange to rebuild the columns for the session's calendar. The grid and the search box
 * send their keys through eventFilter, which hands grid keys to the report.
 */
#include "frame/DateRangeReportForm.h"

#include "core/ReportPeriod.h"
#include "core/Session.h"
#include "frame/CutoffDateDialog.h"
#include "frame/DateRangeDialog.h"
#include "frame/FormHelper.h"
#include "platform/Money.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// What a row of total boxes holds, each as wide as a year's total.
const int TotalsInARow = 6;
// The sample figure whose pixel width sets every total box's width; a figure longer than it does
// not fit.
const QString WidestTotal = QStringLiteral("9,999,999,999.99");
const int LineEditInnerMargins = 6; // the 2 pixels a line edit keeps on each side of its text, and its cursor

QLineEdit *readOnlyBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    FormHelper::makeReadOnly(box);
    return box;
}

} // namespace

DateRangeReportForm::DateRangeReportForm(const QString &caption, DateRangeDialog *dateRange, QWidget *parent)
    : DateRangeReportForm(caption, Period::Range, dateRange, nullptr, parent)
{
}

DateRangeReportForm::DateRangeReportForm(const QString &caption, CutoffDateDialog *cutoffDate,
                                         DateRangeDialog *dateRange, QWidget *parent)
    : DateRangeReportForm(caption, Period::Cutoff, dateRange, cutoffDate, parent)
{
}

DateRangeReportForm::DateRangeReportForm(const QString &caption, QWidget *parent)
    : DateRangeReportForm(caption, Period::None, nullptr, nullptr, parent)
{
}

// A Range form given no period dialog makes its own as its child; a Cutoff form does the same for
// the cut-off dialog. Any other pointer is kept as passed, possibly null: a Cutoff form given no
// dateRange keeps none.
DateRangeReportForm::DateRangeReportForm(const QString &caption, Period period, DateRangeDialog *dateRange,
                                         CutoffDateDialog *cutoffDate, QWidget *parent)
    : QDialog(parent), m_period(period),
      m_dateRange(dateRange || period != Period::Range ? dateRange : new DateRangeDialog(this)),
      m_cutoffDate(cutoffDate || period != Period::Cutoff ? cutoffDate : new CutoffDateDialog(this)),
      m_model(new GridModel(this))
{
    setWindowTitle(caption);
    resize(960, 560);
    FormHelper::removeCloseBox(this, false);
    // A long listing may take the whole screen.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto *menuBar = new QMenuBar(this);
    menuReport = menuBar->addMenu(QStringLiteral("Report"));
    menuReport->setObjectName(QStringLiteral("menuReport"));
    actPreview = menuReport->addAction(QStringLiteral("Preview"));
    actPreview->setObjectName(QStringLiteral("actPreview"));
    actPrint = menuReport->addAction(QStringLiteral("Print"));
    actPrint->setObjectName(QStringLiteral("actPrint"));
    actExit = FormHelper::addExitItem(menuBar, this, QStringLiteral("E&xit"));
    connect(actPreview, &QAction::triggered, this,
            [this] { FormHelper::runGuarded([this] { printReport(QStringLiteral("Preview")); }); });
    connect(actPrint, &QAction::triggered, this,
            [this] { FormHelper::runGuarded([this] { printReport(QStringLiteral("Print")); }); });

    btnDateRange =
        new QPushButton(period == Period::Cutoff ? QStringLiteral("&Upto Date") : QStringLiteral("&Date Range"), this);
    btnDateRange->setObjectName(QStringLiteral("btnDateRange"));
    // Without auto-default the button does not become the default button when it has the focus.
    btnDateRange->setAutoDefault(false);
    connect(btnDateRange, &QPushButton::clicked, this, &DateRangeReportForm::askPeriodAndRefresh);
    txtFrom = readOnlyBox(QStringLiteral("txtFrom"), this);
    txtTo = readOnlyBox(QStringLiteral("txtTo"), this);
    txtUpto = readOnlyBox(QStringLiteral("txtUpto"), this);

    m_controls = new QHBoxLayout;
    m_controls->addWidget(btnDateRange);
    m_controls->addSpacing(12);
    // Every box gets its label even when hidden, so the line keeps one order in all three kinds
    // and only visibility differs.
    const auto addBox = [this](const QString &caption, QLineEdit *box, bool shown) {
        auto *label = new QLabel(caption, this);
        m_controls->addWidget(label);
        m_controls->addWidget(box);
        label->setVisible(shown);
        box->setVisible(shown);
    };
    addBox(QStringLiteral("From"), txtFrom, period == Period::Range);
    addBox(QStringLiteral("To"), txtTo, period == Period::Range);
    addBox(QStringLiteral("Upto"), txtUpto, period == Period::Cutoff);
    btnDateRange->setVisible(period != Period::None);
    m_controls->addSpacing(12);

    grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setModel(m_model);
    PrepareReadOnlyGrid(grid);
    grid->installEventFilter(this);
    // Each load resets the model, so the columns are rebuilt after every refresh, in the calendar
    // of the session's current dateType.
    connect(m_model, &QAbstractItemModel::modelReset, this, &DateRangeReportForm::arrange);
    connect(grid, &QTableView::doubleClicked, this, [this] {
        if (m_model->rowCount() > 0)
            FormHelper::runGuarded([this] { rowActivated(); });
    });

    auto *totalLine = new QHBoxLayout;
    totalLine->addStretch(1); // the totals and their title keep to the right, side by side
    m_totalGrid = new QGridLayout;
    totalLine->addLayout(m_totalGrid);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(m_controls);
    layout->addWidget(grid, 1);
    layout->addLayout(totalLine);
}

void DateRangeReportForm::showEvent(QShowEvent *event)
{
    // Installed at the first showing, when the report has added its own controls.
    if (!m_keysInstalled) {
        FormHelper::install(this);
        m_keysInstalled = true;
        // A list without a period has no button to start it, so its first showing loads it once.
        if (m_period == Period::None)
            reload();
    }
    QDialog::showEvent(event);
}

void DateRangeReportForm::setColumns(const QList<ReportColumn> &columns, const QStringList &moneyFields)
{
    m_columns = columns;
    m_model->setMoneyColumns(moneyFields);
}

QLineEdit *DateRangeReportForm::addTotal(const QString &field, const QString &caption, const QString &column)
{
    // The box name capitalises the field's first letter: a field amount gives txtAmount.
    QLineEdit *box = readOnlyBox(QStringLiteral("txt") + field.left(1).toUpper() + field.mid(1), this);
    box->setAlignment(Qt::AlignRight);
    // A box narrower than its figure would show its end alone: 1,396,800.00 read as 96,800.00.
    QStyleOptionFrame frame;
    frame.initFrom(box);
    const QMargins margins = box->textMargins();
    // The width is the text advance of WidestTotal plus the box's text margins and the inner
    // margin, then grown by the style to include the frame.
    box->setFixedWidth(box->style()
                           ->sizeFromContents(QStyle::CT_LineEdit, &frame,
                                              QSize(box->fontMetrics().horizontalAdvance(WidestTotal) + margins.left() +
                                                        margins.right() + LineEditInnerMargins,
                                                    box->sizeHint().height()),
                                              box)
                           .width());
    // Boxes fill columns 1 to TotalsInARow row by row, column 0 holding the Total title: the first
    // box (at 0) goes to row 0 column 1, the seventh (at 6) to row 1 column 1.
    const int at = int(m_totals.size());
    if (at == 0)
        m_totalGrid->addWidget(new QLabel(QStringLiteral("Total"), this), 0, 0, Qt::AlignBottom);
    auto *stack = new QVBoxLayout;
    if (!caption.isEmpty())
        stack->addWidget(new QLabel(caption, this));
    stack->addWidget(box);
    m_totalGrid->addLayout(stack, at / TotalsInARow, 1 + at % TotalsInARow);
    // The key is lower-case so totalBox finds the box whatever the case used; the summed column
    // falls back to field when none is named.
    m_totals.insert(field.toLower(), {box, column.isEmpty() ? field : column});
    return box;
}

QLineEdit *DateRangeReportForm::addSearchBox()
{
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->installEventFilter(this);
    m_controls->addWidget(new QLabel(QStringLiteral("Search"), this));
    m_controls->addWidget(m_search, 1);
    return m_search;
}

QLineEdit *DateRangeReportForm::totalBox(const QString &field) const
{
    const auto it = m_totals.constFind(field.toLower());
    return it == m_totals.cend() ? nullptr : it->box;
}

void DateRangeReportForm::askPeriodAndRefresh()
{
    // A form without a period, or a report still missing its own choice, shows no dialog and keeps
    // its rows.
    if (m_period == Period::None || !readyForPeriod())
        return;
    if (m_period == Period::Cutoff)
        m_cutoffDate->exec();
    else
        m_dateRange->exec();
    // The period boxes are filled from the session after the modal dialog returns, so they show
    // what was just set.
    showPeriod();
    // The last period's rows go before the next are read: a year's rows held while another
    // year's are read would double what the form holds, and the C library would keep it.
    m_model->clear();
    for (const Total &total : std::as_const(m_totals))
        total.box->clear();
    reload();
}

void DateRangeReportForm::showPeriod()
{
    const Session &session = Session::current();
    FormHelper::runGuarded([&] {
        if (m_period == Period::Cutoff) {
            txtUpto->setText(ReportDateText(session.cutoffDate));
            return;
        }
        txtFrom->setText(ReportDateText(session.fromDate));
        txtTo->setText(ReportDateText(session.toDate));
    });
}

void DateRangeReportForm::reload()
{
    // m_loaded is set only when refresh finished without error, so a failed first load lets
    // loadIfNeverLoaded try again.
    FormHelper::runGuarded([this] {
        refresh();
        m_loaded = true;
    });
}

void DateRangeReportForm::loadIfNeverLoaded()
{
    if (m_loaded)
        return;
    // Unlike reload this runs unguarded, so an error here reaches the caller and m_loaded stays
    // false.
    showPeriod();
    refresh();
    m_loaded = true;
}

void DateRangeReportForm::loadGrid(const QString &sql, const GridModel::Binder &bind, const QString &connectionName)
{
    // Both loops walk the same unchanged hash, so the order of columns given to the model matches
    // the order the sums come back in; sums[i] belongs to the i-th box visited.
    QStringList columns;
    for (const Total &total : std::as_const(m_totals))
        columns << total.column;
    m_model->setTotalFields(columns);
    m_model->load(connectionName, sql, bind);
    const std::vector<double> &sums = m_model->totals();
    size_t i = 0;
    for (const Total &total : std::as_const(m_totals))
        total.box->setText(Money::masked(sums[i++]));
}

void DateRangeReportForm::arrange()
{
    // In AD a column with an adField shows that field instead; in any other dateType, and for
    // columns without one, field is shown.
    const bool ad = Session::current().dateType == QLatin1String("AD");
    QList<GridColumn> shown;
    for (const ReportColumn &c : std::as_const(m_columns))
        shown.append({ad && !c.adField.isEmpty() ? c.adField : c.field, c.title});
    ArrangeGrid(grid, m_model, shown);
    // Widening waits until the form is visible; a load before the first showing only arranges the
    // columns.
    if (isVisible())
        WidenToColumns(grid);
}

QVariant DateRangeReportForm::current(const QString &field) const
{
    const int row = grid->currentIndex().row();
    // With no current row the first row's value is taken.
    return m_model->valueAt(row >= 0 ? row : 0, field);
}

bool DateRangeReportForm::locate(const QString &field, const QVariant &value)
{
    // A linear scan comparing QVariant values; the current column is kept, column 0 when there is
    // none.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->valueAt(row, field) == value) {
            grid->setCurrentIndex(m_model->index(row, qMax(0, grid->currentIndex().column())));
            return true;
        }
    return false;
}

bool DateRangeReportForm::eventFilter(QObject *watched, QEvent *event)
{
    // The reload runs on release, after the key has changed the search text.
    if (watched == m_search && event->type() == QEvent::KeyRelease) {
        reload();
    } else if (watched == m_search && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
        // Down's press is consumed after the focus moves, so the search box never handles it.
        grid->setFocus();
        return true;
    }
    // Grid keys reach the report only while the grid has rows; a key the report does not use goes
    // on to the default handling.
    if (watched == grid && event->type() == QEvent::KeyPress && m_model->rowCount() > 0) {
        bool used = false;
        FormHelper::runGuarded([&] { used = gridKeyPressed(static_cast<QKeyEvent *>(event)); });
        if (used)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
