#pragma once
// The recording prompts with a hook that runs while a question is open: a test lets
// "another workstation" change the database between the user's question and the save.

#include "platform/Prompts.h"

#include <functional>

class RacingPrompts : public RecordingPrompts {
public:
    std::function<void()> duringQuestion;

    Answer ask(const QString &text, const QString &caption, Answer defaultAnswer) override
    {
        if (duringQuestion)
            duringQuestion();
        return RecordingPrompts::ask(text, caption, defaultAnswer);
    }
};
