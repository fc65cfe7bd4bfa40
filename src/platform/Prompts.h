#pragma once
// Message boxes. Forms and routines ask through this interface, so tests can answer
// the questions and read the texts without a screen.

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

class Prompts {
public:
    enum Answer { Yes, No };
    virtual ~Prompts() = default;

    virtual void inform(const QString &text, const QString &caption = QString()) = 0; // plain box, OK
    virtual void warn(const QString &text, const QString &caption = QString()) = 0;   // warning, OK
    virtual void error(const QString &text, const QString &caption = QString()) = 0;  // error text, OK
    // A Yes/No question; defaultAnswer is the button Enter presses.
    virtual Answer ask(const QString &text, const QString &caption, Answer defaultAnswer = No) = 0;

    bool confirm(const QString &text, const QString &caption) { return ask(text, caption, No) == Yes; }

    // Until a program installs its boxes (the screens install QtPrompts as they start), the
    // texts are recorded and every question gets its default answer.
    static Prompts &current();
    static void install(std::unique_ptr<Prompts> prompts);
};

// The test double: records every text and answers from a queue (the default answer when empty).
class RecordingPrompts : public Prompts {
public:
    struct Shown {
        QString kind; // "inform", "warn", "error", "ask"
        QString text;
        QString caption;
        Answer defaultAnswer = No;
    };
    std::deque<Shown> shown;
    std::deque<Answer> answers;

    void inform(const QString &text, const QString &caption) override
    {
        shown.push_back({QStringLiteral("inform"), text, caption});
    }
    void warn(const QString &text, const QString &caption) override
    {
        shown.push_back({QStringLiteral("warn"), text, caption});
    }
    void error(const QString &text, const QString &caption) override
    {
        shown.push_back({QStringLiteral("error"), text, caption});
    }
    Answer ask(const QString &text, const QString &caption, Answer defaultAnswer) override;

    QStringList texts() const;
    QString last() const { return shown.empty() ? QString() : shown.back().text; }
    void reset()
    {
        shown.clear();
        answers.clear();
    }
};
