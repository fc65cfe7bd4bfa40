/*
 * Sends every event through QApplication::notify; a std::exception escaping a handler is shown as
 * an error prompt and the event reported unhandled.
 */
#include "frame/ProgramApplication.h"

#include "platform/Prompts.h"

#include <exception>

ProgramApplication::ProgramApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        Prompts::current().error(QString::fromStdString(e.what()));
        return false;
    }
}
