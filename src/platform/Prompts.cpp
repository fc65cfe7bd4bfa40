#include "platform/Prompts.h"

#include <QApplication>
#include <QMessageBox>

namespace {
std::unique_ptr<Prompts> &installed()
{
    static std::unique_ptr<Prompts> prompts = std::make_unique<QtPrompts>();
    return prompts;
}

void showBox(QMessageBox::Icon icon, const QString &text, const QString &caption)
{
    QMessageBox box(icon, caption.isEmpty() ? QApplication::applicationDisplayName() : caption, text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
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

void QtPrompts::inform(const QString &text, const QString &caption)
{
    showBox(QMessageBox::NoIcon, text, caption);
}

void QtPrompts::warn(const QString &text, const QString &caption)
{
    showBox(QMessageBox::Warning, text, caption);
}

void QtPrompts::error(const QString &text, const QString &caption)
{
    showBox(QMessageBox::Critical, text, caption);
}

Prompts::Answer QtPrompts::ask(const QString &text, const QString &caption, Answer defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(defaultAnswer == Yes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Yes : No;
}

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
