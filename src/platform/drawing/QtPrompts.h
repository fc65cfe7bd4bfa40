#pragma once
// The message boxes of the screen: the program installs them as its prompts when it starts.

#include "platform/Prompts.h"

#include <memory>

class QMessageBox;

// Real message boxes, parented to the active window.
class QtPrompts : public Prompts {
public:
    enum class Kind { Inform, Warn, Error, Ask };

    void inform(const QString &text, const QString &caption) override;
    void warn(const QString &text, const QString &caption) override;
    void error(const QString &text, const QString &caption) override;
    Answer ask(const QString &text, const QString &caption, Answer defaultAnswer) override;

    // The box each of them shows, built and not yet shown; an empty caption shows the
    // program's name.
    static std::unique_ptr<QMessageBox> createBox(Kind kind, const QString &text, const QString &caption,
                                                  Answer defaultAnswer = No);
};
