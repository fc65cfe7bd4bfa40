/*
 * Shows the program's prompts as modal message boxes: each method builds its box through
 * createBox, runs it with exec, and the unique_ptr deletes it on return. createBox maps the prompt
 * kind to an icon, builds a MessageBox so the box is at least as wide as its caption, and gives
 * only questions Yes and No buttons.
 */
#include "platform/drawing/QtPrompts.h"

#include "platform/drawing/MessageBox.h"

#include <QApplication>

namespace {

QMessageBox::Icon iconOf(QtPrompts::Kind kind)
{
    switch (kind) {
    case QtPrompts::Kind::Warn:
        return QMessageBox::Warning;
    case QtPrompts::Kind::Error:
        return QMessageBox::Critical;
    case QtPrompts::Kind::Ask:
        return QMessageBox::Question;
    case QtPrompts::Kind::Inform:
        // Inform, like any kind not listed, shows no icon.
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

std::unique_ptr<QMessageBox> QtPrompts::createBox(Kind kind, const QString &text, const QString &caption,
                                                  Answer defaultAnswer)
{
    const bool question = kind == Kind::Ask;
    auto box = std::make_unique<MessageBox>(
        iconOf(kind), caption.isEmpty() ? QApplication::applicationDisplayName() : caption, text,
        question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, QApplication::activeWindow());
    // Only a question has a choice of default; the button chosen answers Enter.
    if (question)
        box->setDefaultButton(defaultAnswer == Yes ? QMessageBox::Yes : QMessageBox::No);
    return box;
}

void QtPrompts::inform(const QString &text, const QString &caption)
{
    createBox(Kind::Inform, text, caption)->exec();
}

void QtPrompts::warn(const QString &text, const QString &caption)
{
    createBox(Kind::Warn, text, caption)->exec();
}

void QtPrompts::error(const QString &text, const QString &caption)
{
    createBox(Kind::Error, text, caption)->exec();
}

Prompts::Answer QtPrompts::ask(const QString &text, const QString &caption, Answer defaultAnswer)
{
    // Any result other than Yes counts as No.
    return createBox(Kind::Ask, text, caption, defaultAnswer)->exec() == QMessageBox::Yes ? Yes : No;
}
