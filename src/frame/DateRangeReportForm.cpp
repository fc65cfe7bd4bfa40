#include "frame/DateRangeReportForm.h"

#include "frame/DateRangeDialog.h"
#include "frame/FormHelper.h"
#include "frame/ReportPeriod.h"
#include "frame/Session.h"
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
#include <QTableView>
#include <QVBoxLayout>

namespace {

QLineEdit *readOnlyBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

} // namespace

DateRangeReportForm::DateRangeReportForm(const QString &caption, DateRangeDialog *dateRange, QWidget *parent)
    : QDialog(parent), m_dateRange(dateRange ? dateRange : new DateRangeDialog(this)), m_model(new GridModel(this))
{
    setWindowTitle(caption);
    resize(960, 560);
    FormHelper::removeCloseBox(this, false);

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

    btnDateRange = new QPushButton(QStringLiteral("&Date Range"), this);
    btnDateRange->setObjectName(QStringLiteral("btnDateRange"));
    btnDateRange->setAutoDefault(false);
    connect(btnDateRange, &QPushButton::clicked, this, &DateRangeReportForm::askPeriodAndRefresh);
    txtFrom = readOnlyBox(QStringLiteral("txtFrom"), this);
    txtTo = readOnlyBox(QStringLiteral("txtTo"), this);

    m_controls = new QHBoxLayout;
    m_controls->addWidget(btnDateRange);
    m_controls->addSpacing(12);
    m_controls->addWidget(new QLabel(QStringLiteral("From"), this));
    m_controls->addWidget(txtFrom);
    m_controls->addWidget(new QLabel(QStringLiteral("To"), this));
    m_controls->addWidget(txtTo);
    m_controls->addSpacing(12);

    grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setModel(m_model);
    PrepareReadOnlyGrid(grid);
    grid->installEventFilter(this);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DateRangeReportForm::arrange);
    connect(grid, &QTableView::doubleClicked, this, [this] {
        if (m_model->rowCount() > 0)
            FormHelper::runGuarded([this] { rowActivated(); });
    });

    m_totals = new QHBoxLayout;
    m_totals->addStretch();
    m_totals->addWidget(new QLabel(QStringLiteral("Total"), this), 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(m_controls);
    layout->addWidget(grid, 1);
    layout->addLayout(m_totals);
}

void DateRangeReportForm::showEvent(QShowEvent *event)
{
    // Installed at the first showing, when the report has added its own controls.
    if (!m_keysInstalled) {
        FormHelper::install(this);
        m_keysInstalled = true;
    }
    QDialog::showEvent(event);
}

void DateRangeReportForm::setColumns(const QList<ReportColumn> &columns, const QStringList &moneyFields)
{
    m_columns = columns;
    m_model->setMoneyColumns(moneyFields);
}

QLineEdit *DateRangeReportForm::addTotal(const QString &field, const QString &caption)
{
    QLineEdit *box = readOnlyBox(QStringLiteral("txt") + field.left(1).toUpper() + field.mid(1), this);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(110);
    auto *column = new QVBoxLayout;
    if (!caption.isEmpty())
        column->addWidget(new QLabel(caption, this));
    column->addWidget(box);
    m_totals->addLayout(column);
    m_totalBoxes.insert(field.toLower(), box);
    return box;
}

QLineEdit *DateRangeReportForm::totalBox(const QString &field) const
{
    return m_totalBoxes.value(field.toLower());
}

void DateRangeReportForm::askPeriodAndRefresh()
{
    m_dateRange->exec();
    showPeriod();
    reload();
}

void DateRangeReportForm::showPeriod()
{
    const Session &session = Session::current();
    FormHelper::runGuarded([&] {
        txtFrom->setText(ReportDateText(session.fromDate));
        txtTo->setText(ReportDateText(session.toDate));
    });
}

void DateRangeReportForm::reload()
{
    FormHelper::runGuarded([this] { refresh(); });
}

void DateRangeReportForm::loadGrid(const QString &sql, const GridModel::Binder &bind, const QString &connectionName)
{
    m_model->load(connectionName, sql, bind);
}

void DateRangeReportForm::loadTotals(const QString &sql, const GridModel::Binder &bind)
{
    Query q;
    q.setText(sql);
    if (bind)
        bind(q);
    q.open();
    for (auto it = m_totalBoxes.cbegin(); it != m_totalBoxes.cend(); ++it)
        it.value()->setText(Money::masked(q.eof() ? 0 : q.number(it.key())));
}

void DateRangeReportForm::setTotal(const QString &field, double value)
{
    totalBox(field)->setText(Money::masked(value));
}

void DateRangeReportForm::arrange()
{
    const bool ad = Session::current().dateType == QLatin1String("AD");
    QList<GridColumn> shown;
    for (const ReportColumn &c : std::as_const(m_columns))
        shown.append({ad && !c.adField.isEmpty() ? c.adField : c.field, c.title});
    ArrangeGrid(grid, m_model, shown);
}

QVariant DateRangeReportForm::current(const QString &field) const
{
    const int row = grid->currentIndex().row();
    return m_model->valueAt(row >= 0 ? row : 0, field);
}

bool DateRangeReportForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid && event->type() == QEvent::KeyPress && m_model->rowCount() > 0) {
        bool used = false;
        FormHelper::runGuarded([&] { used = gridKeyPressed(static_cast<QKeyEvent *>(event)); });
        if (used)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
