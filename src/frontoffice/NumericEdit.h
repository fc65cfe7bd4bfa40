#pragma once
// A numeric edit box: its text is selected on entry, keys pass through FilterNumericKey
// and a number (or an emptied box) is normalised by NormalizeNumberEdit when the box is
// left. A pasted text that is no number stays as it is, for the save to refuse rather
// than store as 0.

#include <QString>

class QLineEdit;

void makeNumericEdit(QLineEdit *box, const QString &kind, const QString &Signed);

// The finite number a box's text holds; false when the text is no number.
bool numberInText(const QString &text, double *value = nullptr);
