#pragma once
// Unit Export_File: a list on screen turned into an HTML page that the user saves as an
// Excel, Word or HTML file, or sends as a mail attachment. Every text that comes from
// data or captions is escaped, so a name such as "Tom & Jerry <VIP>" stays text.

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

// One outgoing mail.
struct TMailRecord {
    QString MailAttachment; // full path of the file to attach; empty = no attachment
    QString MailTo;
    QString MailCC;
    QString MailBCC;
    QString MailSubject;
    QString MailBody;
};

void ExportQueryToFile(const QString &Company, const QString &Address, const QString &Title, const QString &RightHead,
                       const QString &LeftHead, const QString &Db, const QString &Sql, const QString &Foot1,
                       const QString &Foot2, const QString &Foot3);
void ExportHtmlRowsToFile(const QString &Company, const QString &Address, const QString &Title,
                          const QString &RightHead, const QString &LeftHead, const QString &HeadHtml,
                          const QString &RowsHtml, const QString &Foot1, const QString &Foot2, const QString &Foot3,
                          int Cols, const QString &MailTo, const QString &CC, const QString &BCC,
                          const QString &Subject, const QString &Body);
QString CapitalizeWords(const QString &S);
void SendMail(const QString &MailTo, const QString &CC, const QString &BCC, const QString &Subject, const QString &Body,
              const QString &Attachment);
void SendMailWithOutlook(TMailRecord Mail);

// The save dialog of the export, behind a seam so tests choose the file without a screen.
namespace ExportDialog {
extern const char *const FilterText; // "Excel|*.xls|Word|*.doc|Html|*.html|E-m@il|*.html"
enum Filter { Excel = 1, Word = 2, Html = 3, Email = 4 };

struct Choice {
    QString fileName; // empty when the user cancelled
    int filterIndex = 0;
};
using Chooser = std::function<Choice()>;

QFileDialog *create(QWidget *parent);     // the configured dialog, not shown
Choice chosen(const QFileDialog &dialog); // its file and filter index after it was accepted
Choice ask();                             // the chooser, or the dialog shown modally
void setChooser(Chooser chooser);         // tests; an empty chooser restores the dialog
} // namespace ExportDialog
