/*
 * Holds one process-wide Prompts in a function-local static that starts as a RecordingPrompts;
 * install replaces it and current returns whatever is installed.
 */
#include "platform/Prompts.h"

namespace {

std::unique_ptr<Prompts> &installed()
{
    static std::unique_ptr<Prompts> prompts = std::make_unique<RecordingPrompts>();
    return prompts;
}

} // namespace

Prompts &Prompts::current()
{
    return *installed();
}

void Prompts::install(std::unique_ptr<Prompts> prompts)
{
    installed() = std::move(prompts);
}

// Each question takes the next queued answer in order. With answers {No} and two questions, the
// first gets No and the second gets its default.
Prompts::Answer RecordingPrompts::ask(const QString &text, const QString &caption, Answer defaultAnswer)
{
    shown.push_back({QStringLiteral("ask"), text, caption, defaultAnswer});
    if (answers.empty())
        return defaultAnswer;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

QStringList RecordingPrompts::texts() const
{
    QStringList list;
    for (const Shown &s : shown)
        list << s.text;
    return list;
}
