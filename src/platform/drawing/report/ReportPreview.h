#pragma once
// The preview window of a prepared report: zoom to fit, 100 %, zoom to width, first,
// previous, next and last page, page setup and print. Modal; returns when closed. It opens
// with the report's page count and paints a page only when it is shown; printing paints
// every page.

#include <QDialog>
#include <QPrinter>

class QLabel;
class Report;
class ReportPageView;

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(Report &report, QWidget *parent = nullptr);

    ReportPageView *view() const { return m_view; }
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
    ReportPageView *m_view = nullptr;
    QLabel *m_status = nullptr;
};
