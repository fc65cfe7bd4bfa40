#pragma once
// The program's application object. An exception that a form's event handler lets out (a
// database error above all: another workstation deleted or changed what the handler reads)
// ends here instead of ending the program: its text is shown and the form stays as it was,
// usable. Writing commands roll their transaction back on the way out (Transaction), so
// nothing is left half-saved.

#include <QApplication>

class ProgramApplication : public QApplication {
    Q_OBJECT
public:
    ProgramApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
