#pragma once
// "No of Copies": how many copies of a bill to print, starting at config INVCOPY. The box
// takes a whole number from 0 to 99; Enter closes the dialog unless the box refuses its
// text, and an emptied box means no copies.

#include <QDialog>

class QLineEdit;

class CopiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit CopiesDialog(QWidget *parent = nullptr);

    QLineEdit *txtCopies;

    int copies() const; // the box's number whichever way the dialog closed; 0 when empty or refused

    // Shows the dialog modally and returns the number of copies.
    static int ask(QWidget *parent = nullptr);
};
