/*
 * Builds the form shared by both source detail reports. Whether only printed checks are listed
 * decides its columns and money totals. A source id and name pair in the control line drives both
 * listing and printing. The read-only id box opens the source lookup on entry, and a chosen source
 * is listed at once through askPeriodAndRefresh. readyForPeriod and printReport turn to the lookup
 * while no source is chosen, and refresh lists nothing then.
 */
#include "pos/SourceChecksForm.h"

#include "core/NumberRoutines.h"
#include "core/ReportPeriod.h"
#include "core/SourceStatements.h"
#include "frame/FormHelper.h"
#include "frontoffice/CodeNameMasters.h"
#include "pos/SalesReports.h"
#include "pos/SourceReports.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

SourceChecksForm::SourceChecksForm(const QString &caption, Listed listed, DateRangeDialog *dateRange, QWidget *parent)
    : DateRangeReportForm(caption, dateRange, parent), m_printedOnly(listed == Listed::PrintedChecks)
{
    QList<ReportColumn> columns = {{QStringLiteral("Date"), QStringLiteral("bs_date"), QStringLiteral("ddate")},
                                   {QStringLiteral("Inv No"), QStringLiteral("inv_no")},
                                   {QStringLiteral("Room No"), QStringLiteral("roomno")},
                                   {QStringLiteral("Guest Id"), QStringLiteral("guestid")},
                                   {QStringLiteral("Guest Name"), QStringLiteral("guestname")},
                                   {QStringLiteral("Amount"), QStringLiteral("amount")},
                                   {QStringLiteral("Discount"), QStringLiteral("discount")}};
    // The printed-only form gets twelve columns and six money fields including Total. The
    // all-checks form gets eleven columns and five money fields, with "Service Charge" in place of
    // "S.Charge".
    if (m_printedOnly)
        columns.append({QStringLiteral("Total"), QStringLiteral("total")});
    columns.append(
        {m_printedOnly ? QStringLiteral("S.Charge") : QStringLiteral("Service Charge"), QStringLiteral("scharge")});
    columns.append({{QStringLiteral("Vat"), QStringLiteral("vat")},
                    {QStringLiteral("Net"), QStringLiteral("net")},
                    {QStringLiteral("PayMode"), QStringLiteral("paymode")}});
    QStringList money = {QStringLiteral("amount"), QStringLiteral("discount")};
    if (m_printedOnly)
        money << QStringLiteral("total");
    money << QStringLiteral("scharge") << QStringLiteral("vat") << QStringLiteral("net");
    setColumns(columns, money);
    // std::as_const keeps the range-for from detaching the QStringList.
    for (const QString &field : std::as_const(money))
        addTotal(field);

    txtSourceId = new QLineEdit(this);
    txtSourceId->setObjectName(QStringLiteral("txtSourceId"));
    FormHelper::makeReadOnly(txtSourceId, true, FormHelper::Focus::Taken);
    txtSourceId->setMaximumWidth(80);
    FormHelper::lookupOnEntry(txtSourceId, [this] { chooseSource(); });
    txtSourceName = new QLineEdit(this);
    txtSourceName->setObjectName(QStringLiteral("txtSourceName"));
    FormHelper::makeReadOnly(txtSourceName);
    controlLine()->addWidget(new QLabel(QStringLiteral("Source Name"), this));
    controlLine()->addWidget(txtSourceId);
    controlLine()->addWidget(txtSourceName, 1);
    setTabOrder(btnDateRange, txtSourceId);
}

void SourceChecksForm::setSource(int sourceId, const QString &name)
{
    txtSourceId->setText(QString::number(sourceId));
    txtSourceName->setText(name);
}

int SourceChecksForm::sourceId() const
{
    return SafeStrToInt(txtSourceId->text());
}

void SourceChecksForm::chooseSource()
{
    CodeNameSeek lookup(Sources::seek(), this);
    const bool taken = lookup.exec() == QDialog::Accepted;
    // A lookup closed without taking a row, or with no source to take, keeps the choice there was.
    if (!taken || lookup.code <= 0)
        return;
    setSource(lookup.code, lookup.name);
    // The new source is listed for a period the date dialog asks, then focus moves to the grid.
    askPeriodAndRefresh();
    grid->setFocus(Qt::OtherFocusReason);
}

bool SourceChecksForm::readyForPeriod()
{
    // Returning false stops the frame's own period question; a source chosen in the lookup has
    // already been listed through askPeriodAndRefresh.
    if (sourceId() > 0)
        return true;
    chooseSource();
    return false;
}

void SourceChecksForm::refresh()
{
    const int source = sourceId();
    // Without a source the grid is left as it is.
    if (source <= 0)
        return;
    const auto bind = [source](Query &q) {
        BindReportPeriod(q);
        q.bind(QStringLiteral("sourceid"), source);
    };
    loadGrid(SourceChecksSql(m_printedOnly), bind);
}

void SourceChecksForm::printReport(const QString &mode)
{
    if (sourceId() <= 0) {
        chooseSource();
        return;
    }
    // The printed book holds printed checks only, also for a form that lists the others.
    PrintSalesBook(mode, sourceId(), txtSourceName->text());
}

void SourceChecksForm::rowActivated()
{
    PreviewBillCopy(current(QStringLiteral("inv_no")).toString());
}
