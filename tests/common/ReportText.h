#pragma once
// Reads a prepared report back as text: renders it into a PDF file and runs
// "pdftotext -layout" on it; one string per page. Or word by word, with the place of
// each word on its page.

#include <QRectF>
#include <QStringList>
#include <vector>

class Report;

QStringList reportPages(const Report &report);
QStringList pdfPages(const QString &pdfFile);

struct PdfWord {
    QString text;
    QRectF box; // millimetres from the page's top-left corner
    int page = 0;
};
std::vector<PdfWord> reportWords(const Report &report);
// The words of the line a word stands on, left to right.
std::vector<PdfWord> lineOf(const std::vector<PdfWord> &words, const PdfWord &word);
