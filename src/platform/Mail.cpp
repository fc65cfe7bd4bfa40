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

void compose(const MailMessage &message)
{
    // On the heap and parented to nothing: the launcher may be the mail program itself,
    // which lives as long as the user keeps it open and must not be killed with a parent.
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    const QString attachment = message.attachment;
    auto tellNoMail = [attachment] {
        QString text = QCoreApplication::translate("Mail", "No mail program answered, so no mail was created.");
        if (!attachment.isEmpty())
            text += QLatin1Char('\n') + QCoreApplication::translate("Mail", "The file is saved as %1").arg(attachment);
        Prompts::current().warn(text);
    };
    // Queued, so the message never shows inside this call, even when starting fails at once.
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [process, tellNoMail](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return; // a crash also ends in finished()
            process->deleteLater();
            tellNoMail();
        },
        Qt::QueuedConnection);
    QObject::connect(
        process, &QProcess::finished, process,
        [process, tellNoMail](int exitCode, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status != QProcess::NormalExit || exitCode != 0)
                tellNoMail();
        },
        Qt::QueuedConnection);
    process->start(mailProgram(), arguments(message));
}

void setProgram(const QString &program)
{
    mailProgram() = program;
}

} // namespace Mail
