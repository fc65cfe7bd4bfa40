#pragma once
// The net of a check: amount - discount + service charge + VAT, the same on every screen,
// bill, report and balance. The statements take it as SQL over posbook (a check) or pdetail
// (one line, whose amount is qty*rate); the check entry's boxes compute it in C++. Both
// are written here only, so a change of the charge rules reaches all of them.

#include <QString>

// The net of a posbook row as an SQL expression over the columns of `table` (an alias; an
// empty one gives the bare column names): "a.amount-a.discount+a.scharge+a.vat".
QString CheckNetSql(const QString &table = QString());
// The net of a pdetail line: "(a.qty*a.rate)-a.discount+a.scharge+a.vat".
QString LineNetSql(const QString &table);

// The net of the four figures as they are given; the caller rounds as its box does.
double CheckNet(double amount, double discount, double scharge, double vat);
