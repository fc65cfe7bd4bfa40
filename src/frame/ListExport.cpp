/*
 * Exports a list as an HTML page saved under an Excel, Word or HTML name, or mailed. ask picks the
 * file and filter through a replaceable chooser or a save dialog. exportPage opens an ExportWriter
 * on that name and lets the caller's step write the head, the rows and the foot line by line. It
 * commits the file and only then hands it to deliver. ExportQueryToFile builds the rows from a
 * query, choosing each cell's form from its column's declared type, while ExportHtmlRowsToFile
 * writes the caller's own HTML between the shared head and foot.
 */
#include "frame/ListExport.h"

#include "core/SqlRoutines.h"
#include "platform/Database.h"
#include "platform/Mail.h"
#include "platform/Money.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace ExportDialog {

namespace {
// Holds the chooser set by setChooser; it starts empty, so ask shows the real dialog until a
// chooser is set.
Chooser &chooser()
{
    static Chooser c;
    return c;
}

// "Label|pattern|..." as the dialog's "Label (pattern)" filters, in list order.
QStringList nameFilters()
{
    const QStringList parts = QString::fromLatin1(FilterText).split(QLatin1Char('|'));
    QStringList filters;
    // Steps through the parts in pairs and drops a trailing label that has no pattern; FilterText
    // gives four filters, the first being "Excel (*.xls)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return filters;
}

QString suffixOf(const QString &nameFilter)
{
    // Takes the text after the last dot and chops the closing bracket, so "Word (*.doc)" gives
    // "doc"; the filters built above always end in ")".
    const qsizetype dot = nameFilter.lastIndexOf(QLatin1Char('.'));
    return nameFilter.mid(dot + 1).chopped(1);
}
} // namespace

QFileDialog *create(QWidget *parent)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Our own dialog: the filters are told apart by label, since two share "*.html".
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilters(nameFilters());
    dialog->setDefaultSuffix(suffixOf(nameFilters().first()));
    // Keeps the default suffix in step with the chosen filter, so picking Word turns a typed
    // "report" into "report.doc".
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                     [dialog](const QString &filter) { dialog->setDefaultSuffix(suffixOf(filter)); });
    return dialog;
}

Choice chosen(const QFileDialog &dialog)
{
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return {};
    // Looks the filter up by its whole text, label included, so the two "*.html" filters stay
    // apart; adding one matches the Filter numbering (Excel 1 to Email 4), and a filter that is
    // not found gives 0.
    return {files.first(), int(nameFilters().indexOf(dialog.selectedNameFilter())) + 1};
}

Choice ask()
{
    if (chooser())
        return chooser()();
    // The dialog is owned here and deleted on every return; a rejected dialog gives the empty
    // Choice, the same as a cancel.
    std::unique_ptr<QFileDialog> dialog(create(QApplication::activeWindow()));
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return chosen(*dialog);
}

void setChooser(Chooser c)
{
    chooser() = std::move(c);
}

} // namespace ExportDialog

namespace {

QString html(const QString &text)
{
    QString out = text;
    // The ampersand is replaced first; if it were replaced later, the "&" of "&lt;" would become
    // "&amp;lt;".
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return out;
}

// The export file: one line per item, each ending in CR LF, in the 8-bit Latin-1 code
// page; a character outside it is written as an HTML character reference, so nothing
// is lost. Written whole or not at all: a failure leaves no half-written file behind.
class ExportWriter {
public:
    // QSaveFile writes to a temporary file, and the named file changes only at commit; a writer
    // destroyed without commit discards what was written.
    explicit ExportWriter(const QString &fileName) : m_file(fileName)
    {
        if (!m_file.open(QIODevice::WriteOnly))
            throw std::runtime_error(error().toStdString());
    }

    void line(const QString &text)
    {
        QByteArray bytes;
        bytes.reserve(text.size() + 2);
        // Works on code points, so a character outside the basic plane becomes one reference
        // rather than two halves; the euro sign, U+20AC, is written as "&#8364;".
        for (const char32_t c : text.toUcs4()) {
            if (c < 256)
                bytes += char(c);
            else
                bytes += "&#" + QByteArray::number(uint(c)) + ';';
        }
        bytes += "\r\n";
        // A short write counts as a failure and is thrown, so exportPage reports it and the file
        // is never committed.
        if (m_file.write(bytes) != bytes.size())
            throw std::runtime_error(error().toStdString());
    }

    void commit()
    {
        // Commit replaces the target with the written data; a failed commit leaves the target as
        // it was.
        if (!m_file.commit())
            throw std::runtime_error(error().toStdString());
    }

private:
    QString error() const
    {
        return QStringLiteral("Cannot create file \"") + QDir::toNativeSeparators(m_file.fileName()) +
               QStringLiteral("\". ") + m_file.errorString();
    }
    QSaveFile m_file;
};

// Lines 1 to 10 of the page: the centred header, then the period and the print date.
void writeHead(ExportWriter &out, const QString &company, const QString &address, const QString &title,
               const QString &rightHead, const QString &leftHead, int cols)
{
    out.line(QStringLiteral("<html>"));
    out.line(QStringLiteral("<p align=\"center\" ><b><font size=\"5\" >") + html(company) +
             QStringLiteral("</font></p>"));
    out.line(QStringLiteral("<P align=\"center\"><font size=\"4\">") + html(address) + QStringLiteral("</p>"));
    out.line(QStringLiteral("<p align=\"center\">") + html(title) + QStringLiteral("</font></b></p>"));
    out.line(QStringLiteral("<table border=\"0\" WIDTH=100%>"));
    out.line(QStringLiteral("<tr>"));
    out.line(QStringLiteral("<TD colspan=\"2\">") + html(leftHead) + QStringLiteral("</TD>"));
    // The right heading spans the columns past the two of the left one, with at least one: five
    // columns give 3, and two or fewer give 1.
    out.line(QStringLiteral("<TD colspan=\"") + QString::number(qMax(1, cols - 2)) +
             QStringLiteral("\" align=\"right\">") + html(rightHead) + QStringLiteral("</TD>"));
    out.line(QStringLiteral("</TR> </table> "));
    out.line(QStringLiteral(" <table border=\"1\" WIDTH=100%> "));
}

// Lines 15 to 19: the end of the table and the three footers.
void writeFoot(ExportWriter &out, const QString &foot1, const QString &foot2, const QString &foot3)
{
    out.line(QStringLiteral(" </table>"));
    out.line(QStringLiteral("<b><font size=\"2\" >") + html(foot1) + QStringLiteral("</font></p>"));
    out.line(QStringLiteral("<font size=\"2\">") + html(foot2) + QStringLiteral("</p>"));
    out.line(html(foot3) + QStringLiteral("</font></b></p>"));
    out.line(QStringLiteral("</table> "));
}

// How a column's cells are written, from the type the column was declared with.
enum class Cell { Float, Integer, Exact, Date, Boolean, Text };

Cell cellKind(const QString &declared, const QVariant &value)
{
    // Declared types are matched in upper case and by substring, and the first rule that matches
    // wins. Unless Query::isYesNoType takes it first, "bigint" is Integer, "DATETIME" and
    // "TIMESTAMP" are Date, and "SMALLMONEY" is Float.
    const QString t = declared.toUpper();
    if (t.isEmpty()) { // an expression column: the value tells
        if (value.typeId() == QMetaType::Double)
            return Cell::Float;
        if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
            return Cell::Integer;
        return Cell::Text;
    }
    if (Query::isYesNoType(t))
        return Cell::Boolean;
    if (t.contains(QLatin1String("INT")))
        return Cell::Integer;
    if (t.contains(QLatin1String("DOUBLE")) || t.contains(QLatin1String("FLOAT")) ||
        t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("MONEY")))
        return Cell::Float;
    if (t.contains(QLatin1String("NUMERIC")) || t.contains(QLatin1String("DECIMAL")))
        return Cell::Exact;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        return Cell::Date;
    return Cell::Text;
}

// A date-time as "yyyy/mm/dd", with the time only when it is not midnight; a text that is
// no date stays as it is.
QString dateText(const QVariant &value)
{
    const QDateTime dt = DbDate::fromText(value.toString());
    return dt.isValid() ? DbDate::toText(dt) : html(value.toString());
}

QString cellLine(Cell kind, const QVariant &v)
{
    static const QString number = QStringLiteral("<TD align= \"right\" ><FONT size = \"2\">");
    static const QString other = QStringLiteral("<TD><FONT size = \"2\">");
    switch (kind) {
    case Cell::Float:
        return number + Money::masked(v.toDouble());
    case Cell::Integer:
        // A null integer reads as 0 here, while a null date or boolean gives an empty cell.
        return number + QString::number(v.toLongLong());
    case Cell::Exact:
        // Exact numbers show up to 15 significant digits without trailing zeros, so 12.50 gives
        // "12.5"; a null gives "0".
        return other + (v.isNull() ? QStringLiteral("0") : QString::number(v.toDouble(), 'g', 15));
    case Cell::Date:
        return other + (v.isNull() ? QString() : dateText(v));
    case Cell::Boolean:
        // Any non-zero value is True, so 1 and -1 both give "True".
        return other + (v.isNull() ? QString() : v.toInt() != 0 ? QStringLiteral("True") : QStringLiteral("False"));
    case Cell::Text:
        break;
    }
    // Text, and any kind not handled above, is escaped so that data cannot open a tag.
    return other + html(v.toString());
}

// After the file is written: mailed for "E-m@il", otherwise offered to be opened.
void deliver(const ExportDialog::Choice &choice, const MailMessage &mail)
{
    // Email is filter 4: the saved file is attached to a composed mail and is never offered to be
    // opened.
    if (choice.filterIndex == ExportDialog::Email) {
        SendMail(mail.to, mail.cc, mail.bcc, mail.subject, mail.body, choice.fileName);
        return;
    }
    const QString fullName = QFileInfo(choice.fileName).absoluteFilePath();
    // Asked with No as the default answer; only Yes opens the file with the desktop's handler.
    if (Prompts::current().ask(QStringLiteral("Open Export File"), fullName, Prompts::No) == Prompts::Yes)
        Shell::openDocument(fullName);
}

// Asks for the file, writes the page and delivers it; any failure is shown and leaves
// the file as it was.
void exportPage(const std::function<void(ExportWriter &)> &write, const MailMessage &mail)
{
    const ExportDialog::Choice choice = ExportDialog::ask();
    // An empty name means the user cancelled, so nothing is written and nothing is delivered.
    if (choice.fileName.isEmpty())
        return;
    try {
        ExportWriter out(choice.fileName);
        // The write step runs inside the try, so a std::exception it throws is shown like a write
        // failure and the target is left untouched.
        write(out);
        out.commit();
    } catch (const std::exception &e) {
        Prompts::current().error(QString::fromStdString(e.what()));
        return;
    }
    deliver(choice, mail);
}

} // namespace

void ExportQueryToFile(const QString &company, const QString &address, const QString &title, const QString &rightHead,
                       const QString &leftHead, const QString &db, const QString &sql, const QString &foot1,
                       const QString &foot2, const QString &foot3)
{
    exportPage(
        [&](ExportWriter &out) {
            Query query(db);
            query.setText(sql);
            query.open();
            // Declared types are read once, before any row; a column with no declared type is
            // judged again for each value.
            const int cols = query.columnCount();
            std::vector<QString> declared;
            for (int i = 0; i < cols; ++i)
                declared.push_back(query.declaredType(i));
            writeHead(out, company, address, title, rightHead, leftHead, cols);
            // The header row opens its first cell here; each column line closes its cell and opens
            // the next, and the last only closes, so three columns give two "</th><th>".
            out.line(QStringLiteral("<tr bgcolor=\"#c0c0c0\"> <th><B><FONT size = \"2\"> "));
            for (int i = 0; i < cols; ++i)
                out.line(QStringLiteral("<span style=\"text-transform: capitalize\"> ") +
                         html(ProperCase(query.columnName(i))) +
                         (i + 1 < cols ? QStringLiteral("</th><th> ") : QStringLiteral("</th>")));
            out.line(QStringLiteral("</TR> "));
            for (; !query.eof(); query.next()) {
                out.line(QStringLiteral("<TR>"));
                for (int i = 0; i < cols; ++i)
                    out.line(cellLine(cellKind(declared[size_t(i)], query.value(i)), query.value(i)));
            }
            writeFoot(out, foot1, foot2, foot3);
        },
        MailMessage());
}

void ExportHtmlRowsToFile(const QString &company, const QString &address, const QString &title,
                          const QString &rightHead, const QString &leftHead, const QString &headHtml,
                          const QString &rowsHtml, const QString &foot1, const QString &foot2, const QString &foot3,
                          int cols, const QString &mailTo, const QString &cc, const QString &bcc,
                          const QString &subject, const QString &body)
{
    exportPage(
        [&](ExportWriter &out) {
            writeHead(out, company, address, title, rightHead, leftHead, cols);
            out.line(QStringLiteral("<tr bgcolor=\"#c0c0c0\"> "));
            out.line(headHtml); // the caller's own HTML
            out.line(QStringLiteral("</TR> "));
            // rowsHtml goes out unescaped as one line; characters past Latin-1 still become
            // references.
            out.line(rowsHtml);
            writeFoot(out, foot1, foot2, foot3);
        },
        MailMessage{QString(), mailTo, cc, bcc, subject, body});
}

void SendMail(const QString &mailTo, const QString &cc, const QString &bcc, const QString &subject, const QString &body,
              const QString &attachment)
{
    Mail::compose({attachment, mailTo, cc, bcc, subject, body});
}
