#pragma once
// A new mail in the desktop's mail program (xdg-email), filled with the addresses,
// subject, body and one attachment. The mail program stays as the user leaves it:
// nothing here closes it. When no mail program answers, the user is told so.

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
bool compose(const MailMessage &message); // false (after telling the user) when no mail program answered
void setProgram(const QString &program);  // "xdg-email" unless a test points elsewhere
QStringList arguments(const MailMessage &message);
} // namespace Mail
