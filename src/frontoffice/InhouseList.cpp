/*
 * Shows the in-house rooms on DateRangeReportForm. refresh builds the statement from the search
 * text and the status given at construction, loads it into the grid and keeps it, so printing
 * shows exactly the rows that were loaded.
 */
#include "frontoffice/InhouseList.h"

#include "core/RegisterStatements.h"
#include "frame/FormHelper.h"
#include "frontoffice/RegisterReports.h"

#include <QLineEdit>

InhouseList::InhouseList(const QString &caption, const QString &status, QWidget *parent)
    : DateRangeReportForm(caption, parent), m_status(status)
{
    setObjectName(QStringLiteral("InhouseList"));
    txtSearch = addSearchBox();
    setColumns({{QStringLiteral("Room No."), QStringLiteral("roomno")},
                {QStringLiteral("Type"), QStringLiteral("rmtype")},
                {QStringLiteral("Arr Date"), QStringLiteral("arrdate")},
                {QStringLiteral("Guest Id"), QStringLiteral("guestid")},
                {QStringLiteral("Guest Name"), QStringLiteral("guestname")},
                {QStringLiteral("Dep Date"), QStringLiteral("depdate")}},
               {});
}

void InhouseList::showEvent(QShowEvent *event)
{
    DateRangeReportForm::showEvent(event);
    // showEvent runs on every showing, so the flag keeps the Enter handler from being added again
    // each time.
    if (!m_enterInstalled) {
        FormHelper::onEnter(txtSearch, [this] { close(); });
        m_enterInstalled = true;
    }
}

void InhouseList::refresh()
{
    const QString sql = InhouseListSql(txtSearch->text(), m_status);
    loadGrid(sql, {});
    m_gridSql = sql;
}

void InhouseList::printReport(const QString &mode)
{
    PrintInhouseList(m_gridSql, mode, windowTitle());
}
