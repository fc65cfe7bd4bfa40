#include "platform/Mail.h"

#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QProcess>

namespace {
QString &mailProgram()
{
    static QString program = QStringLiteral("xdg-email");
    return program;
}

// Long enough for the launcher to hand the mail over or to fail; a mail program that
// keeps the launcher waiting has answered.
const int AnswerWaitMs = 15000;
} // namespace

namespace Mail {

QStringList arguments(const MailMessage &m)
{
    QStringList args;
    auto option = [&](const char *name, const QString &value) {
        if (!value.isEmpty())
            args << QString::fromLatin1(name) << value;
    };
    option("--cc", m.cc);
    option("--bcc", m.bcc);
    option("--subject", m.subject);
    option("--body", m.body);
    option("--attach", m.attachment);
    if (!m.to.isEmpty())
        args << m.to;
    return args;
}

bool compose(const MailMessage &message)
{
    // On the heap and parented to nothing: a launcher still running after the wait
    // belongs to the mail program and must not be killed with this function's scope.
    auto *process = new QProcess;
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->start(mailProgram(), arguments(message));
    const bool started = process->waitForStarted();
    const bool finished = started && process->waitForFinished(AnswerWaitMs);
    const bool answered =
        started && (!finished || (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0));
    if (!answered) {
        QString text = QCoreApplication::translate("Mail", "No mail program answered, so no mail was created.");
        if (!message.attachment.isEmpty())
            text += QLatin1Char('\n') +
                    QCoreApplication::translate("Mail", "The file is saved as %1").arg(message.attachment);
        Prompts::current().warn(text);
    }
    return answered;
}

void setProgram(const QString &program)
{
    mailProgram() = program;
}

} // namespace Mail
