/*
 * Builds the sales book on the date-range report frame: twelve columns of printed checks, six of
 * them money columns with totals, a guest filter in the control line and one extra report menu
 * action. refresh reads the guest box and loads the grid from SalesBookSql with the report period
 * bound, while printing ignores the filter. A double-click previews the check's stored bill as a
 * copy. F2 cancels the current check after the master password and a confirmation. The nationality
 * action previews the period's arrivals counted by nationality.
 */
#include "pos/SalesBookDialog.h"

#include "admin/MasterPasswordDialog.h"
#include "core/NumberRoutines.h"
#include "core/ReportPeriod.h"
#include "core/SalesStatements.h"
#include "core/Settlement.h"
#include "frame/FormHelper.h"
#include "frontoffice/Seeks.h"
#include "layouts/ListHeader.h"
#include "layouts/NationalityReportLayout.h"
#include "pos/SalesReports.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

SalesBookDialog::SalesBookDialog(DateRangeDialog *dateRange, QWidget *parent)
    : DateRangeReportForm(QStringLiteral("Sales Book"), dateRange, parent)
{
    setObjectName(QStringLiteral("SalesBookDialog"));
    // The same six names serve as the money columns, the totals and setColumns' money list, so
    // naming them once keeps the three in step.
    const QString money[] = {QStringLiteral("amount"),  QStringLiteral("discount"), QStringLiteral("total"),
                             QStringLiteral("scharge"), QStringLiteral("vat"),      QStringLiteral("net")};
    setColumns({{QStringLiteral("Date"), QStringLiteral("bs_date"), QStringLiteral("ddate")},
                {QStringLiteral("Inv No"), QStringLiteral("inv_no")},
                {QStringLiteral("Room No"), QStringLiteral("roomno")},
                {QStringLiteral("Guest Id"), QStringLiteral("guestid")},
                {QStringLiteral("Guest Name"), QStringLiteral("guestname")},
                {QStringLiteral("Amount"), money[0]},
                {QStringLiteral("Discount"), money[1]},
                {QStringLiteral("Total"), money[2]},
                {QStringLiteral("S. Charge"), money[3]},
                {QStringLiteral("Vat"), money[4]},
                {QStringLiteral("Net"), money[5]},
                {QStringLiteral("Settled"), QStringLiteral("settled")}},
               {std::begin(money), std::end(money)});
    for (const QString &field : money)
        addTotal(field);

    txtGuestId = new QLineEdit(this);
    txtGuestId->setObjectName(QStringLiteral("txtGuestId"));
    txtGuestId->setMaximumWidth(80);
    txtGuestName = new QLineEdit(this);
    txtGuestName->setObjectName(QStringLiteral("txtGuestName"));
    FormHelper::makeReadOnly(txtGuestName);
    controlLine()->addWidget(new QLabel(QStringLiteral("Guest Name"), this));
    controlLine()->addWidget(txtGuestId);
    controlLine()->addWidget(txtGuestName, 1);
    // Entering the guest box picks a guest staying in the hotel; "&Date Range" loads their checks.
    setTabOrder(txtGuestId, btnDateRange);
    FormHelper::lookupOnEntry(txtGuestId, [this] { chooseGuest(); });

    actNationalityReport = menuReport->addAction(QStringLiteral("Nationalitywise Report"));
    actNationalityReport->setObjectName(QStringLiteral("actNationalityReport"));
    connect(actNationalityReport, &QAction::triggered, this,
            [this] { FormHelper::runGuarded([this] { previewNationalityReport(); }); });
}

void SalesBookDialog::chooseGuest()
{
    MasterSeek lookup(inhouseSeek(), this);
    lookup.exec();
    // An empty search box on return means no choice: every guest.
    const bool chosen = lookup.chosen();
    // A chosen guest's id is written back as a number; no choice writes "0", which refresh reads
    // as every guest.
    txtGuestId->setText(chosen ? QString::number(lookup.taken(QStringLiteral("guestid")).toInt())
                               : QStringLiteral("0"));
    txtGuestName->setText(chosen ? lookup.taken(QStringLiteral("guestname")).toString() : QString());
    btnDateRange->setFocus(Qt::OtherFocusReason);
}

void SalesBookDialog::refresh()
{
    // A guest id of 0 or below adds no condition, so every guest's checks are listed; above 0 the
    // statement gets the guestid filter.
    const int guestId = SafeStrToInt(txtGuestId->text());
    const QString condition = guestId > 0 ? QStringLiteral(" and a.guestid=:guestid") : QString();
    const auto bind = [guestId](Query &q) {
        BindReportPeriod(q);
        q.bind(QStringLiteral("guestid"), guestId);
    };
    loadGrid(SalesBookSql(condition, true), bind);
}

void SalesBookDialog::printReport(const QString &mode)
{
    // The printed book lists every guest's checks, whatever the guest box holds.
    PrintSalesBook(mode, 0, QString());
}

bool SalesBookDialog::gridKeyPressed(QKeyEvent *event)
{
    // Only F2 is claimed; returning false leaves every other key to the frame.
    if (event->key() != Qt::Key_F2)
        return false;
    cancelInvoice();
    return true;
}

void SalesBookDialog::rowActivated()
{
    PreviewBillCopy(current(QStringLiteral("inv_no")).toString());
}

void SalesBookDialog::cancelInvoice()
{
    const QString invNo = current(QStringLiteral("inv_no")).toString();
    // No current check (an empty number) or a refused master password stops here, before the
    // confirmation is asked.
    if (invNo.isEmpty() || !AskMasterPassword(this))
        return;
    // The cancel runs only when confirmed. A declined confirmation still reaches reload, and only
    // a failed transaction returns without it.
    if (FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Cancel Invoice")) &&
        !FormHelper::runTransaction([&] { CancelInvoice(invNo); }))
        return; // the rows stay as they were until the next refresh
    reload();
}

void SalesBookDialog::previewNationalityReport()
{
    NationalityReportLayout layout;
    // Inhouse rows are picked by arrival date within the bound :fromdate and :todate. The left
    // joins keep a guest with no register or nation row, counted in a group with an empty id and
    // name.
    layout.query.setText(QStringLiteral(" select b.natid, c.nationality, count(*) as cnt  from inhouse a "
                                        " left join register b on a.guestid=b.guestid "
                                        " left join nation c on b.natid=c.natid "
                                        " where a.arrdate>=:fromdate and a.arrdate<=:todate "
                                        " group by b.natid, c.nationality  order by b.natid "));
    BindReportPeriod(layout.query);
    LayoutRun run;
    run.captions = ListHeader::periodCaptions();
    RunLayout(layout, run);
}
