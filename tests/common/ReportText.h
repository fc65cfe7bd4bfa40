#pragma once
// Reads a prepared report back as text: renders it into a PDF file and runs
// "pdftotext -layout" on it; one string per page.

#include <QStringList>

class Report;

QStringList reportPages(const Report &report);
QStringList pdfPages(const QString &pdfFile);
