/*
 * Shows one page of a prepared report inside a scroll area. The inner Sheet is sized to the paper
 * at the current dots per inch, and it paints by asking the view for picture(). picture() renders
 * the current page into a cached image only when the page, the resolution or the sheet's pixel
 * size has changed. The fitting modes work out the resolution again on every resize, while Custom
 * keeps its factor. relayout drops the cache after the report moves onto new paper.
 */
#include "platform/drawing/report/ReportPageView.h"

#include "platform/Prompts.h"
#include "platform/drawing/report/Report.h"

#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace {
const int DeskMargin = 12; // pixels of desk around the page
}

class ReportPageView::Sheet : public QWidget {
public:
    // The image covers the whole widget, so Qt need not clear the background before each paint.
    explicit Sheet(ReportPageView *view) : QWidget(view), m_view(view) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_view->picture());
    }

private:
    ReportPageView *m_view;
};

ReportPageView::ReportPageView(const Report &report, QWidget *parent)
    : QScrollArea(parent), m_report(report), m_sheet(new Sheet(this))
{
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setWidget(m_sheet);
    layOut();
}

void ReportPageView::setPage(int page)
{
    // With 5 pages, 7 becomes 4 and -2 becomes 0; with no pages the upper bound is also 0.
    const int shown = qBound(0, page, qMax(0, m_report.pageCount() - 1));
    if (shown == m_page)
        return;
    m_page = shown;
    verticalScrollBar()->setValue(0);
    m_sheet->update();
}

double ReportPageView::zoomFactor() const
{
    // For example, 192 dots per inch shown on a 96 dpi screen gives 2.0.
    return dotsPerInch() / double(logicalDpiX());
}

void ReportPageView::setZoom(Zoom mode, double factor)
{
    m_zoom = mode;
    m_factor = factor;
    layOut();
}

void ReportPageView::relayout()
{
    // Page and resolution may be unchanged while the page's content has moved, so the cache must
    // be marked stale.
    m_picturePage = -1;
    m_page = qBound(0, m_page, qMax(0, m_report.pageCount() - 1));
    layOut();
}

void ReportPageView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (m_zoom != Zoom::Custom)
        layOut();
}

int ReportPageView::dotsPerInch() const
{
    const QSizeF paper = m_report.pageLayout().fullRect(QPageLayout::Inch).size();
    double factor = m_factor;
    if (m_zoom != Zoom::Custom) {
        // The room is the viewport less the desk margin on each side.
        const QSize room = maximumViewportSize() - QSize(2 * DeskMargin, 2 * DeskMargin);
        const double screen = logicalDpiX();
        // FitWidth keeps room for the vertical scroll bar, because a page taller than the window
        // shows one. For example, 876 pixels of room for an 8.27 inch page on a 96 dpi screen
        // gives 876 / 793.92 ≈ 1.10, or 106 dpi.
        const double toWidth =
            (room.width() - (m_zoom == Zoom::FitWidth ? verticalScrollBar()->sizeHint().width() : 0)) /
            (paper.width() * screen);
        // FitPage takes the smaller of the width and height factors, so the whole page fits.
        factor = m_zoom == Zoom::FitWidth ? toWidth : qMin(toWidth, room.height() / (paper.height() * screen));
    }
    // At least 8 dpi, so the sheet never shrinks to nothing in a tiny window.
    return qMax(8, int(std::lround(logicalDpiX() * factor)));
}

void ReportPageView::layOut()
{
    const QSizeF paper = m_report.pageLayout().fullRect(QPageLayout::Inch).size();
    const int dpi = dotsPerInch();
    // The sheet's size depends only on the paper and dpi, not on the page count.
    m_sheet->setFixedSize(int(std::lround(paper.width() * dpi)), int(std::lround(paper.height() * dpi)));
    m_sheet->update();
}

const QImage &ReportPageView::picture()
{
    const qreal ratio = m_sheet->devicePixelRatioF();
    const QSize pixels = m_sheet->size() * ratio;
    const int dpi = dotsPerInch();
    // The cache is kept only while page, dpi and pixel size all match.
    if (m_picturePage == m_page && m_pictureDpi == dpi && m_picture.size() == pixels)
        return m_picture;
    m_picture = QImage(pixels, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    // Fonts in points and the report's millimetres both follow the picture's resolution.
    m_picture.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    m_picture.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    m_picture.fill(Qt::white);
    m_picturePage = m_page;
    m_pictureDpi = dpi;
    // An empty report shows a cached blank white page.
    if (m_report.pageCount() == 0)
        return m_picture;
    try {
        QPainter painter(&m_picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The report paints from the top-left corner of the paper's printable area.
        const QRectF printable = m_report.pageLayout().paintRect(QPageLayout::Inch);
        painter.translate(printable.left() * dpi, printable.top() * dpi);
        m_report.paintPage(painter, m_page);
    } catch (const std::exception &e) {
        // Nothing may leave a paint event. The blank page is kept as the picture, so painting
        // again under the message box does not fail again; the reason is shown once, after
        // the event.
        m_picture.fill(Qt::white);
        if (!m_failureShown) {
            m_failureShown = true;
            QMetaObject::invokeMethod(
                this, [text = QString::fromUtf8(e.what())] { Prompts::current().error(text); }, Qt::QueuedConnection);
        }
    }
    return m_picture;
}
