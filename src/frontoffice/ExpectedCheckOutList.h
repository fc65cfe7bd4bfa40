#pragma once
// "Expected Check Out List": the stays still in house that leave in a period, by
// departure and room, searched by any part of the room number or of the guest name.

#include "frontoffice/RegisterForm.h"

class ExpectedCheckOutList : public RegisterForm {
    Q_OBJECT
public:
    explicit ExpectedCheckOutList(DateRangeDialog *dateRange = nullptr, QWidget *parent = nullptr);

protected:
    QString registerSql(const QString &search) const override;
    QString exportSql() const override;
};
