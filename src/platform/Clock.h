#pragma once
// The workstation's clock. Tests set it to a fixed moment.

#include <QDateTime>

namespace Clock {
QDateTime now();
inline QDate today() { return now().date(); }
void set(const QDateTime &fixed); // an invalid value returns to the real clock
}
