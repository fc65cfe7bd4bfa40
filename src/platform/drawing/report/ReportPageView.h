#pragma once
// One page of a prepared report on the screen, on a grey desk that scrolls when the page is
// larger than the window. Only the page shown is painted, when it is shown, and only that
// page is kept as a picture: a report of thousands of pages opens as quickly as one of a
// single page and takes no more memory to look at.

#include <QImage>
#include <QScrollArea>

class Report;

class ReportPageView : public QScrollArea {
    Q_OBJECT
public:
    enum class Zoom { FitPage, FitWidth, Custom };

    explicit ReportPageView(const Report &report, QWidget *parent = nullptr);

    int page() const { return m_page; } // from 0
    void setPage(int page);             // kept within the report's pages

    Zoom zoomMode() const { return m_zoom; }
    double zoomFactor() const; // 1.0: the paper's own size on this screen
    // factor counts for Custom only; the fitting modes follow the window's size.
    void setZoom(Zoom mode, double factor = 1.0);

    // The report was laid out anew (another paper): the page is painted again.
    void relayout();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class Sheet;
    int dotsPerInch() const; // of the page as shown
    void layOut();
    // The page shown, painted at the first call after a change; blank when it cannot be.
    const QImage &picture();

    const Report &m_report;
    Sheet *m_sheet;
    int m_page = 0;
    Zoom m_zoom = Zoom::FitPage;
    double m_factor = 1.0;
    QImage m_picture;
    int m_picturePage = -1;
    int m_pictureDpi = 0;
    bool m_failureShown = false; // a page that could not be painted was told once
};
