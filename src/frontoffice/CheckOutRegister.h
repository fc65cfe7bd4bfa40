#pragma once
// "Check Out Register": the check-outs of a period, searched by the start of the room
// number or any part of the guest name, printed through a layout of its own.

#include "frontoffice/RegisterForm.h"

class CheckOutRegister : public RegisterForm {
    Q_OBJECT
public:
    explicit CheckOutRegister(DateRangeDialog *dateRange = nullptr, QWidget *parent = nullptr);

protected:
    QString registerSql(const QString &search) const override;
    QString exportSql() const override;
    void printRegister(const QString &mode, const QString &title) override;
};
