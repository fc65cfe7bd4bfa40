/*
 * Exports a report to a PDF in a temporary folder and reads it back with pdftotext, either as page
 * texts laid out like the print or as words with their boxes in millimetres and their page index.
 * A failed export yields an empty result.
 */
#include "ReportText.h"

#include "platform/drawing/report/Report.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>

QStringList pdfPages(const QString &pdfFile)
{
    QProcess p;
    // The "-" output argument sends the text to standard output, where pages are separated by form
    // feeds.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfFile, QStringLiteral("-")});
    p.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // Text that ends in a form feed leaves an empty last piece, which is dropped so the count
    // matches the pages.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QStringList reportPages(const Report &report)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    if (!report.exportPdf(file))
        return {};
    return pdfPages(file);
}

std::vector<PdfWord> reportWords(const Report &report)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    if (!report.exportPdf(file))
        return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    std::vector<PdfWord> words;
    // PDF points are converted to millimetres at 25.4/72 each, so 72 points become 25.4 mm.
    const double mm = 25.4 / 72;
    // Starting at -1 makes the first page element index 0.
    int page = -1;
    QXmlStreamReader xml(p.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const QPointF from(a.value("xMin").toDouble() * mm, a.value("yMin").toDouble() * mm);
            const QPointF to(a.value("xMax").toDouble() * mm, a.value("yMax").toDouble() * mm);
            words.push_back({xml.readElementText(), QRectF(from, to), page});
        }
    }
    return words;
}

std::vector<PdfWord> lineOf(const std::vector<PdfWord> &words, const PdfWord &word)
{
    std::vector<PdfWord> line;
    // Two words share a line when their vertical centres lie less than 1.5 mm apart on the same
    // page.
    for (const PdfWord &w : words)
        if (w.page == word.page && qAbs(w.box.center().y() - word.box.center().y()) < 1.5)
            line.push_back(w);
    std::sort(line.begin(), line.end(), [](const PdfWord &a, const PdfWord &b) { return a.box.left() < b.box.left(); });
    return line;
}
