/*
 * Base for the front-desk register forms. refresh builds the subclass's registerSql from the
 * search box, loads the grid and remembers that statement in m_gridSql, which printReport hands to
 * printRegister so that a print shows exactly the listed rows. The Export action instead runs the
 * subclass's exportSql under the session's firm heading and the period line.
 */
#include "frontoffice/RegisterForm.h"

#include "core/Lookups.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "frame/ListExport.h"
#include "frontoffice/RegisterReports.h"
#include "platform/Database.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

RegisterForm::RegisterForm(const QString &caption, const QString &exportTitle, DateRangeDialog *dateRange,
                           QWidget *parent)
    : DateRangeReportForm(caption, dateRange, parent), m_exportTitle(exportTitle)
{
    txtSearch = addSearchBox();
    actExport = menuReport->addAction(QStringLiteral("Export"));
    actExport->setObjectName(QStringLiteral("actExport"));
    connect(actExport, &QAction::triggered, this, [this] { FormHelper::runGuarded([this] { exportList(); }); });
}

QList<ReportColumn> RegisterForm::stayColumns(const ReportColumn &listedBy, const ReportColumn &other)
{
    // The column order is listedBy, Checkin Id, Id, Guest Name, Pay Mode, NOP, Room No, other,
    // Check Out, so other lands eighth and Check Out ninth.
    return {listedBy,
            {QStringLiteral("Checkin Id"), QStringLiteral("chkinid")},
            {QStringLiteral("Id"), QStringLiteral("guestid")},
            {QStringLiteral("Guest Name"), QStringLiteral("guestname")},
            {QStringLiteral("Pay Mode"), QStringLiteral("paymode")},
            {QStringLiteral("NOP"), QStringLiteral("nop")},
            {QStringLiteral("Room No"), QStringLiteral("roomno")},
            other,
            {QStringLiteral("Check Out"), QStringLiteral("checkout")}};
}

void RegisterForm::refresh()
{
    const QString sql = registerSql(txtSearch->text());
    loadGrid(sql, {});
    // The statement is stored after loading, so printing and gridSql() follow the last statement
    // sent to the grid.
    m_gridSql = sql;
}

void RegisterForm::printReport(const QString &mode)
{
    if (m_gridSql.isEmpty())
        return; // nothing listed yet, nothing to print
    // The period line is built from the two date boxes, as "From: <from> To <to>"; printRegister
    // adds the window title as the sub-caption.
    printRegister(mode, QStringLiteral("From: ") + txtFrom->text() + QStringLiteral(" To ") + txtTo->text());
}

void RegisterForm::printRegister(const QString &mode, const QString &title)
{
    PrintRegisterReport(m_gridSql, mode, title, windowTitle());
}

void RegisterForm::exportList()
{
    const Session &session = Session::current();
    // The header lines are the firm name, the company address, the export title, and the login
    // date as DbDate text with its AdToBsDate conversion in brackets, followed by the period line;
    // the three trailing empty strings are passed as given.
    ExportQueryToFile(session.firmName, session.companyAddress, m_exportTitle,
                      QStringLiteral("Date: ") + DbDate::toText(session.loginDate) + QStringLiteral(" (") +
                          AdToBsDate(session.loginDate) + QStringLiteral(")"),
                      QStringLiteral("From: ") + txtFrom->text() + QStringLiteral(" To ") + txtTo->text(),
                      ConnectionName::Main, exportSql(), QString(), QString(), QString());
}
