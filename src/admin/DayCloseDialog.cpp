/*
 * Closes the business day of the session's login date. The close is refused when
 * DayCloseAllowedToday rejects that date. Otherwise CloseBusinessDay runs inside a transaction,
 * and any non-empty text it returns is a refusal that is shown to the user. On success the session
 * date moves on one day, the main window refreshes its dates and closes without its exit question,
 * and the dialog accepts.
 */
#include "admin/DayCloseDialog.h"

#include "core/DayClose.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "frame/MainWindow.h"
#include "platform/Prompts.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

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
    if (!DayCloseAllowedToday(businessDay)) {
        Prompts::current().inform(QStringLiteral("Invalid Date For Day-Close Process"));
        return;
    }
    QString refusal;
    // A false result means the transaction did not complete; nothing more is shown here.
    const bool done = FormHelper::runTransaction([&] { refusal = CloseBusinessDay(businessDay); });
    if (!done)
        return;
    if (!refusal.isEmpty()) {
        Prompts::current().inform(refusal);
        return;
    }
    Prompts::current().inform(QStringLiteral("Day Close Complete"));
    // The session date is advanced before showDates, so the window shows the new day.
    session.loginDate = businessDay.addDays(1);
    // The program ends at once: no exit question and no logout stamp.
    if (auto *window = qobject_cast<MainWindow *>(parentWidget())) {
        window->showDates();
        window->closeWithoutAsking();
    }
    // When the parent is not the main window, only this dialog closes and the program keeps
    // running.
    accept();
}
