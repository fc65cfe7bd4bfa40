/*
 * Builds the cut-off dialog around a one-row BsAdDateBox and writes the date typed there into the
 * session when Set succeeds. The public widget pointers are the date box's own widgets, taken out
 * of it after it is built. showEvent resets the box before each showing, and set closes the dialog
 * only once a date has been read without error.
 */
#include "frame/CutoffDateDialog.h"

#include "core/Session.h"
#include "frame/BsAdDateBox.h"
#include "frame/FormHelper.h"
#include "platform/Prompts.h"

#include <QDateEdit>
#include <QPushButton>
#include <QVBoxLayout>

CutoffDateDialog::CutoffDateDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CutoffDateDialog"));
    setWindowTitle(QStringLiteral("UptoDate"));
    FormHelper::removeCloseBox(this, true);

    // The lambda gives the box its dates, one per row; with the single row it returns only the
    // session's cutoffDate.
    m_date = new BsAdDateBox({{QStringLiteral("Enter Date"), QStringLiteral("lblDate"), QStringLiteral("txtCutoffBs"),
                               QStringLiteral("dateCutoff")}},
                             [] { return QList<QDate>{Session::current().cutoffDate}; });
    cboDateType = m_date->cboDateType;
    txtCutoffBs = m_date->bsBoxes.first();
    dateCutoff = m_date->adPickers.first();
    btnSet = new QPushButton(QStringLiteral("&Set"));
    btnSet->setObjectName(QStringLiteral("btnSet"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(m_date);
    layout->addWidget(btnSet, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(dateCutoff, btnSet);

    connect(btnSet, &QPushButton::clicked, this, &CutoffDateDialog::set);
    // Enter goes from the type to the date and on to Set; a further Enter presses it.
    FormHelper::install(this);
}

void CutoffDateDialog::showEvent(QShowEvent *event)
{
    // Every showing starts in BS with the date last set, whatever its calendar.
    m_date->startInBs();
    btnSet->setFocus();
    QDialog::showEvent(event);
}

void CutoffDateDialog::set()
{
    std::optional<QList<QDate>> typed;
    // An error while reading returns at once, leaving the session unchanged and the dialog open.
    if (!FormHelper::runGuarded([&] { typed = m_date->typedDates(); }))
        return;
    if (!typed) {
        Prompts::current().inform(QStringLiteral("Invalid Date/Date Range, Sorry!"));
        return;
    }
    Session &session = Session::current();
    session.cutoffDate = typed->first();
    session.dateType = m_date->dateType();
    accept();
}
