#pragma once
// The main window's commands whose forms live in the other libraries. Each library
// registers its commands at start-up under the menu item they answer
// (MenuItem::Sources); the main window offers an item only when a command is registered
// for it.

#include "core/MainMenu.h"

#include <functional>

class CutoffDateDialog;
class DateRangeDialog;
class QWidget;

// What a command may need besides its own form: the window that opens it and the date
// dialogs that live for the whole run.
struct CommandContext {
    QWidget *owner = nullptr;
    DateRangeDialog *dateRange = nullptr;
    CutoffDateDialog *cutoffDate = nullptr;
};

namespace MenuCommands {
using Command = std::function<void(const CommandContext &context)>;
void add(MenuItem item, Command command);
bool has(MenuItem item);
// Runs the command, then gives the memory it freed back to the system; false when none is
// registered.
bool run(MenuItem item, const CommandContext &context = {});

// The command of a form opened from the menu: created from args over the window that
// opens it, shown modally and released when it closes.
template <class Form, class... Args> Command showForm(Args... args)
{
    return [=](const CommandContext &context) {
        Form form(args..., context.owner);
        form.exec();
    };
}
} // namespace MenuCommands
