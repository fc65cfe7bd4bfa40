#pragma once
// "CheckIn Report": every stay that arrived in a period, checked out or not, by arrival,
// searched by any part of the room number or of the guest name. F2 on a stay opens it for
// editing after the master password, and the list returns to it afterwards.

#include "frontoffice/RegisterForm.h"

class CheckInRegister : public RegisterForm {
    Q_OBJECT
public:
    explicit CheckInRegister(DateRangeDialog *dateRange = nullptr, QWidget *parent = nullptr);

    QAction *actNationalitywise; // offered, without a report of its own

    // F2: the master password, then the current stay in the check-in edit; afterwards the
    // list without a search, on the same stay.
    void editStay();

protected:
    QString registerSql(const QString &search) const override;
    QString exportSql() const override;
    bool gridKeyPressed(QKeyEvent *event) override;
};
