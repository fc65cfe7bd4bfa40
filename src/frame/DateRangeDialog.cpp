#include "frame/DateRangeDialog.h"

#include "core/Lookups.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "frame/LoginConnections.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A period in order goes to the session when it lies between the start of the first
// fiscal year on record and the end of the current one.
bool takePeriod(const QDate &from, const QDate &to, const QString &dateType)
{
    Session &session = Session::current();
    if (from < session.firstFiscalStart || to > session.fiscalEnd) {
        Prompts::current().warn(QStringLiteral("The Date is beyond Fiscal Period"));
        return false;
    }
    session.fromDate = from;
    session.toDate = to;
    session.dateType = dateType;
    return true;
}

QLabel *fieldLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

} // namespace

DateRangeDialog::DateRangeDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DateRangeDialog"));
    setWindowTitle(QStringLiteral("Date Range"));
    FormHelper::removeCloseBox(this, true);

    auto *menu = new QMenuBar(this);
    QMenu *function = menu->addMenu(QStringLiteral("Function"));
    function->setObjectName(QStringLiteral("mnuFunction"));
    actReconnect = function->addAction(QStringLiteral("Reconnect"));
    actReconnect->setObjectName(QStringLiteral("actReconnect"));
    actReconnect->setShortcut(QKeySequence(Qt::Key_F5));
    connect(actReconnect, &QAction::triggered, this, &DateRangeDialog::reconnect);

    cboDateType = new QComboBox;
    cboDateType->setObjectName(QStringLiteral("cboDateType"));
    cboDateType->addItems({QStringLiteral("BS"), QStringLiteral("AD")});
    txtFromBs = FormHelper::dateTextEdit(QStringLiteral("txtFromBs"));
    txtToBs = FormHelper::dateTextEdit(QStringLiteral("txtToBs"));
    dateFrom = FormHelper::datePicker(QStringLiteral("dateFrom"));
    dateTo = FormHelper::datePicker(QStringLiteral("dateTo"));
    btnSet = new QPushButton(QStringLiteral("&Set"));
    btnSet->setObjectName(QStringLiteral("btnSet"));

    // The BS boxes and the AD pickers share their places; one pair is shown at a time.
    auto *grid = new QGridLayout;
    grid->setContentsMargins(16, 14, 16, 16);
    grid->setVerticalSpacing(10);
    grid->addWidget(fieldLabel(QStringLiteral("lblDateType"), QStringLiteral("Date Type")), 0, 0);
    grid->addWidget(cboDateType, 0, 1);
    grid->addWidget(fieldLabel(QStringLiteral("lblFrom"), QStringLiteral("From")), 1, 0);
    grid->addWidget(txtFromBs, 1, 1);
    grid->addWidget(dateFrom, 1, 1);
    grid->addWidget(fieldLabel(QStringLiteral("lblTo"), QStringLiteral("To")), 2, 0);
    grid->addWidget(txtToBs, 2, 1);
    grid->addWidget(dateTo, 2, 1);
    grid->addWidget(btnSet, 3, 1, Qt::AlignRight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menu);
    layout->addLayout(grid);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(cboDateType, txtFromBs);
    setTabOrder(txtFromBs, txtToBs);
    setTabOrder(txtToBs, dateFrom);
    setTabOrder(dateFrom, dateTo);
    setTabOrder(dateTo, btnSet);

    connect(cboDateType, &QComboBox::currentIndexChanged, this, &DateRangeDialog::showPeriod);
    connect(btnSet, &QPushButton::clicked, this, &DateRangeDialog::set);
    // Enter goes from the type to the From box of its calendar, on to To, and from To
    // presses Set.
    FormHelper::install(this, btnSet);
}

void DateRangeDialog::showEvent(QShowEvent *event)
{
    // Every showing starts in BS with the period last set, whatever its calendar.
    {
        const QSignalBlocker quiet(cboDateType);
        cboDateType->setCurrentIndex(0);
    }
    showPeriod();
    btnSet->setFocus();
    QDialog::showEvent(event);
}

bool DateRangeDialog::isBs() const
{
    return cboDateType->currentText() == QLatin1String("BS");
}

void DateRangeDialog::showPeriod()
{
    const Session &session = Session::current();
    const bool bs = isBs();
    dateFrom->setVisible(!bs);
    dateTo->setVisible(!bs);
    txtFromBs->setVisible(bs);
    txtToBs->setVisible(bs);
    dateFrom->setDate(session.fromDate);
    dateTo->setDate(session.toDate);
    if (bs)
        FormHelper::runGuarded([&] {
            txtFromBs->setText(BsDateOfAd(session.fromDate));
            txtToBs->setText(BsDateOfAd(session.toDate));
        });
}

void DateRangeDialog::set()
{
    bool accepted = false;
    FormHelper::runGuarded([&] { accepted = isBs() ? setBs() : setAd(); });
    if (accepted)
        accept();
}

bool DateRangeDialog::setBs()
{
    const QString from = txtFromBs->text();
    const QString to = txtToBs->text();
    if (from > to || !BsDateExists(from) || !BsDateExists(to)) {
        Prompts::current().inform(QStringLiteral("Invalid Date/Date Range, Sorry!"));
        return false;
    }
    return takePeriod(AdDateOfBs(from), AdDateOfBs(to), QStringLiteral("BS"));
}

bool DateRangeDialog::setAd()
{
    if (dateFrom->date() > dateTo->date()) {
        Prompts::current().inform(QStringLiteral("Invalid Date Range, Sorry!"));
        return false;
    }
    return takePeriod(dateFrom->date(), dateTo->date(), QStringLiteral("AD"));
}

void DateRangeDialog::reconnect()
{
    ReconnectDatabase();
}
