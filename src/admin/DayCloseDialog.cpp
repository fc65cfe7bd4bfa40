#include "admin/DayCloseDialog.h"

#include "core/Lookups.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "frame/MainWindow.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString DateFormat = QStringLiteral("yyyy/MM/dd");

// Why the day after businessDay cannot be stored now; empty when it can. Read under the
// transaction's write lock, so two workstations never both close the same day.
QString refusalToClose(const QDate &businessDay)
{
    // Without the row the update would change nothing and the close would pass for done.
    if (!RowExists(ConnectionName::Main, QStringLiteral("config"), QStringLiteral("item"),
                   QStringLiteral("item=") + SqlQuote(QStringLiteral("CURRENT_DATE"))))
        return QStringLiteral("The configuration holds no business date (CURRENT_DATE): the day cannot be closed.");
    const QDate stored = DbDate::fromText(GetConfigValue(QStringLiteral("CURRENT_DATE"))).date();
    if (stored.isValid() && stored > businessDay) {
        const QDate readAtLogin = Session::current().storedBusinessDate;
        if (readAtLogin.isValid() && businessDay < readAtLogin)
            return QStringLiteral("The effective date ") + businessDay.toString(DateFormat) +
                   QStringLiteral(", set with Change Effective Date (Alt+Z), is before the stored business date ") +
                   stored.toString(DateFormat) + QStringLiteral(": the day cannot be closed.");
        return QStringLiteral("Another workstation has already closed the day: the business date is now ") +
               stored.toString(DateFormat) + QStringLiteral(". Please log in again.");
    }
    const QDate next = businessDay.addDays(1);
    if (AdToBsDate(next).isEmpty())
        return QStringLiteral("The calendar has no day ") + next.toString(DateFormat) +
               QStringLiteral(": the day cannot be closed.");
    return QString();
}

} // namespace

DayCloseDialog::DayCloseDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DayCloseDialog"));
    setWindowTitle(QStringLiteral("DayClose"));
    FormHelper::removeCloseBox(this, false);

    auto *menu = new QMenuBar(this);
    FormHelper::addExitItem(menu, this, QStringLiteral("E&xit"));

    btnDayClose = new QPushButton(QStringLiteral("&Day Close"));
    btnDayClose->setObjectName(QStringLiteral("btnDayClose"));
    btnClose = new QPushButton(QStringLiteral("&Close"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnDayClose);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnDayClose, &QPushButton::clicked, this, &DayCloseDialog::closeDay);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void DayCloseDialog::closeDay()
{
    Session &session = Session::current();
    const QDate businessDay = session.loginDate;
    if (Clock::today() < businessDay) {
        Prompts::current().inform(QStringLiteral("Invalid Date For Day-Close Process"));
        return;
    }
    const QDate next = businessDay.addDays(1);
    QString refusal;
    const bool done = FormHelper::runTransaction([&] {
        refusal = refusalToClose(businessDay);
        if (refusal.isEmpty())
            // The login reads the date back as this text, whatever the dialect.
            UpdateColumn(QStringLiteral("config"), ConnectionName::Main, QStringLiteral("value"),
                         SqlQuote(next.toString(DateFormat)),
                         QStringLiteral("item=") + SqlQuote(QStringLiteral("CURRENT_DATE")));
    });
    if (!done)
        return;
    if (!refusal.isEmpty()) {
        Prompts::current().inform(refusal);
        return;
    }
    Prompts::current().inform(QStringLiteral("Day Close Complete"));
    session.loginDate = next;
    // The program ends at once: no exit question and no logout stamp.
    if (auto *window = qobject_cast<MainWindow *>(parentWidget())) {
        window->showDates();
        window->closeWithoutAsking();
    }
    accept();
}
