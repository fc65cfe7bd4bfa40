/*
 * Builds the period dialog around a two-row BsAdDateBox, From above To, with a Function menu whose
 * Reconnect (F5) calls ReconnectDatabase. set reads both dates and checks their order, then hands
 * them to takePeriod, which checks them against the session's fiscal bounds and only then writes
 * them; the dialog accepts only when every step passed.
 */
#include "frame/DateRangeDialog.h"

#include "core/Session.h"
#include "frame/BsAdDateBox.h"
#include "frame/FormHelper.h"
#include "frame/LoginConnections.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QDateEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A period in order goes to the session when it lies between the start of the first
// fiscal year on record and the end of the current one.
bool takePeriod(const QDate &from, const QDate &to, const QString &dateType)
{
    Session &session = Session::current();
    // Both bounds are inclusive: a From equal to firstFiscalStart or a To equal to fiscalEnd
    // passes, while a To one day after fiscalEnd is refused.
    if (from < session.firstFiscalStart || to > session.fiscalEnd) {
        Prompts::current().warn(QStringLiteral("The Date is beyond Fiscal Period"));
        return false;
    }
    // Nothing is written before both checks pass, so a refused period leaves the session's last
    // period in place.
    session.fromDate = from;
    session.toDate = to;
    session.dateType = dateType;
    return true;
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

    // The lambda returns the session's dates in row order, From then To, so each row starts on its
    // own date.
    m_dates = new BsAdDateBox(
        {{QStringLiteral("From"), QStringLiteral("lblFrom"), QStringLiteral("txtFromBs"), QStringLiteral("dateFrom")},
         {QStringLiteral("To"), QStringLiteral("lblTo"), QStringLiteral("txtToBs"), QStringLiteral("dateTo")}},
        [] {
            const Session &session = Session::current();
            return QList<QDate>{session.fromDate, session.toDate};
        });
    cboDateType = m_dates->cboDateType;
    txtFromBs = m_dates->bsBoxes.at(0);
    txtToBs = m_dates->bsBoxes.at(1);
    dateFrom = m_dates->adPickers.at(0);
    dateTo = m_dates->adPickers.at(1);
    btnSet = new QPushButton(QStringLiteral("&Set"));
    btnSet->setObjectName(QStringLiteral("btnSet"));

    auto *fields = new QVBoxLayout;
    fields->setContentsMargins(16, 14, 16, 16);
    fields->setSpacing(10);
    fields->addWidget(m_dates);
    fields->addWidget(btnSet, 0, Qt::AlignRight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menu);
    layout->addLayout(fields);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(dateTo, btnSet);

    connect(btnSet, &QPushButton::clicked, this, &DateRangeDialog::set);
    // Enter goes from the type to the From box of its calendar, on to To, and from To
    // presses Set.
    FormHelper::install(this, btnSet);
}

void DateRangeDialog::showEvent(QShowEvent *event)
{
    // Every showing starts in BS with the period last set, whatever its calendar.
    m_dates->startInBs();
    btnSet->setFocus();
    QDialog::showEvent(event);
}

void DateRangeDialog::set()
{
    // accept() is called outside the guard, so an error while reading or checking the dates leaves
    // the dialog open.
    bool accepted = false;
    FormHelper::runGuarded([&] {
        const std::optional<QList<QDate>> period = m_dates->typedDates();
        // From after To is refused; From equal to To passes as a one-day period.
        if (!period || period->at(0) > period->at(1)) {
            // The BS message also names the date, since a BS text may be no calendar date; in AD
            // only the range is named.
            Prompts::current().inform(m_dates->isBs() ? QStringLiteral("Invalid Date/Date Range, Sorry!")
                                                      : QStringLiteral("Invalid Date Range, Sorry!"));
            return;
        }
        accepted = takePeriod(period->at(0), period->at(1), m_dates->dateType());
    });
    if (accepted)
        accept();
}

void DateRangeDialog::reconnect()
{
    ReconnectDatabase();
}
