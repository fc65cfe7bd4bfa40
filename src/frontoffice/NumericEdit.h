#pragma once
// A numeric edit box: its text is selected on entry, keys pass through FilterNumericKey
// and the text is normalised by NormalizeNumberEdit when the box is left.

#include <QString>

class QLineEdit;

void makeNumericEdit(QLineEdit *box, const QString &kind, const QString &Signed);
