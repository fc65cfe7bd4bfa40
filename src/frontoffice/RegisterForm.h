#pragma once
// The form the front-desk registers of a period share: the report form with a search box
// that refreshes the list on every key released in it, "Preview" and "Print" of the very
// statement the list shows (its search included), and "Export" of the period's rows
// without the search as an HTML page.

#include "frame/DateRangeReportForm.h"

#include <QString>

class RegisterForm : public DateRangeReportForm {
    Q_OBJECT
public:
    QLineEdit *txtSearch;
    QAction *actExport;

    QString gridSql() const { return m_gridSql; } // empty before the first refresh
    void exportList();

protected:
    // exportTitle heads the exported page.
    RegisterForm(const QString &caption, const QString &exportTitle, DateRangeDialog *dateRange, QWidget *parent);

    // The columns of a list of stays: the date it is listed by first and the other date eighth.
    static QList<ReportColumn> stayColumns(const ReportColumn &listedBy, const ReportColumn &other);

    // The list's statement for a search text, and the exported one.
    virtual QString registerSql(const QString &search) const = 0;
    virtual QString exportSql() const = 0;
    // Through the check-in register's layout unless a register has its own.
    virtual void printRegister(const QString &mode, const QString &title);

    void refresh() override;
    void printReport(const QString &mode) override;

private:
    QString m_exportTitle;
    QString m_gridSql;
};
