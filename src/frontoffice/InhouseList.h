#pragma once
// The in-house list: one line per room with its current occupant's stay, loaded when the
// form opens and searched by any part of the guest name or of the room number. Opened
// with a status ("OC") it lists only the rooms of that status, with none every room.
// Enter in the search box closes it.

#include "frame/DateRangeReportForm.h"

class InhouseList : public DateRangeReportForm {
    Q_OBJECT
public:
    explicit InhouseList(const QString &caption = QStringLiteral("Inhouse List"), const QString &status = QString(),
                         QWidget *parent = nullptr);

    QLineEdit *txtSearch;

protected:
    void refresh() override;
    void printReport(const QString &mode) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_status;
    QString m_gridSql;
    bool m_enterInstalled = false;
};
