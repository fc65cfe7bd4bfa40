#pragma once
// The printing of the front-desk registers, over the statements of core/RegisterStatements.h.

#include <QString>

// Prints or previews (mode "Preview") the check-in register layout over sqlText: title is
// the period line, subTitle the caption under the company's name. An error is shown.
void PrintRegisterReport(const QString &sqlText, const QString &mode, const QString &title, const QString &subTitle);
// The same through the check-out register's own layout.
void PrintCheckOutRegister(const QString &sqlText, const QString &mode, const QString &title, const QString &subTitle);
// The in-house list's layout over sqlText, under the list's caption.
void PrintInhouseList(const QString &sqlText, const QString &mode, const QString &caption);
