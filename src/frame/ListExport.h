#pragma once
// A list on screen turned into an HTML page that the user saves as an
// Excel, Word or HTML file, or sends as a mail attachment. Every text that comes from
// data or captions is escaped, so a name such as "Tom & Jerry <VIP>" stays text.

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

void ExportQueryToFile(const QString &company, const QString &address, const QString &title, const QString &rightHead,
                       const QString &leftHead, const QString &db, const QString &sql, const QString &foot1,
                       const QString &foot2, const QString &foot3);
void ExportHtmlRowsToFile(const QString &company, const QString &address, const QString &title,
                          const QString &rightHead, const QString &leftHead, const QString &headHtml,
                          const QString &rowsHtml, const QString &foot1, const QString &foot2, const QString &foot3,
                          int cols, const QString &mailTo, const QString &cc, const QString &bcc,
                          const QString &subject, const QString &body);
void SendMail(const QString &mailTo, const QString &cc, const QString &bcc, const QString &subject, const QString &body,
              const QString &attachment);

// The save dialog of the export, behind a seam so tests choose the file without a screen.
namespace ExportDialog {
// The file types offered, as pairs of a name and its pattern.
inline constexpr const char *FilterText = "Excel|*.xls|Word|*.doc|Html|*.html|E-m@il|*.html";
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
