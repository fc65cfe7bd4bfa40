#pragma once
// A new mail in the desktop's mail program (xdg-email), filled with the addresses,
// subject, body and one attachment. The mail program starts in the background and stays
// as the user leaves it: nothing here waits for it or closes it. When no mail program
// answers, the user is told so once the launcher has given up.

#include <QString>

struct MailMessage {
    QString attachment; // full path; empty = none
    QString to;
    QString cc;
    QString bcc;
    QString subject;
    QString body;
};

namespace Mail {
// Starts the mail program and returns at once; a launcher that fails to start or ends
// with an error is reported from the event loop.
void compose(const MailMessage &message);
void setProgram(const QString &program); // "xdg-email" unless a test points elsewhere
QStringList arguments(const MailMessage &message);
} // namespace Mail
