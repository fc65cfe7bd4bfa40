#pragma once
// The preview window of a prepared report: zoom to fit, 100 %, zoom to width, first,
// previous, next and last page, page setup and print. Modal; returns when closed.

#include <QDialog>
#include <QPrinter>

class QLabel;
class QPrintPreviewWidget;
class Report;

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(Report &report, QWidget *parent = nullptr);

    QPrintPreviewWidget *view() const { return m_view; }
    int pageCount() const;
    int currentPage() const; // from 1

    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void pageSetup();
    void printReport();

private:
    void showPage(int page);
    void updateStatus();

    Report &m_report;
    QPrinter m_printer;
    QPrintPreviewWidget *m_view = nullptr;
    QLabel *m_status = nullptr;
};
