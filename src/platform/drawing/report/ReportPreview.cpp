/*
 * Builds the modal preview: a tool bar whose actions call the zoom and page methods, a page
 * counter beside it, and a ReportPageView below. Every page move goes through showPage, which
 * turns the 1-based page into the view's 0-based one and refreshes the counter. Page setup and
 * print copy m_printer's page layout into the report, then make the view relayout. m_printer holds
 * the chosen paper, starting from the report's own layout.
 */
#include "platform/drawing/report/ReportPreview.h"

#include "platform/Prompts.h"
#include "platform/drawing/report/Report.h"
#include "platform/drawing/report/ReportPageView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

ReportPreview::ReportPreview(Report &report, QWidget *parent)
    : QDialog(parent), m_report(report), m_printer(QPrinter::HighResolution)
{
    setWindowTitle(QStringLiteral("Print Preview"));
    // Both dialogs therefore open with the report's current paper.
    m_printer.setPageLayout(report.pageLayout());
    m_view = new ReportPageView(report, this);
    m_view->setObjectName(QStringLiteral("previewView"));

    auto *bar = new QToolBar(this);
    // Each action gets an object name, so it can be found by name from outside.
    auto addAction = [&](const QString &name, const QString &text, auto slot) {
        QAction *action = bar->addAction(text, this, slot);
        action->setObjectName(name);
        return action;
    };
    addAction(QStringLiteral("zoomToFit"), tr("Zoom to Fit"),
              [this] { m_view->setZoom(ReportPageView::Zoom::FitPage); });
    addAction(QStringLiteral("zoom100"), tr("100 %"), [this] { m_view->setZoom(ReportPageView::Zoom::Custom, 1.0); });
    addAction(QStringLiteral("zoomToWidth"), tr("Zoom to Width"),
              [this] { m_view->setZoom(ReportPageView::Zoom::FitWidth); });
    bar->addSeparator();
    // The pages are turned by arrows, their names in the tips, which leaves the bar room
    // for every button at the window's own width.
    const auto pageAction = [&](const QString &name, const QString &text, QStyle::StandardPixmap arrow, auto slot) {
        // The icon shows the arrow; the text stays as the action's name and tip.
        addAction(name, text, slot)->setIcon(style()->standardIcon(arrow));
    };
    pageAction(QStringLiteral("firstPage"), tr("First Page"), QStyle::SP_MediaSkipBackward, &ReportPreview::firstPage);
    pageAction(QStringLiteral("previousPage"), tr("Previous Page"), QStyle::SP_MediaSeekBackward,
               &ReportPreview::previousPage);
    pageAction(QStringLiteral("nextPage"), tr("Next Page"), QStyle::SP_MediaSeekForward, &ReportPreview::nextPage);
    pageAction(QStringLiteral("lastPage"), tr("Last Page"), QStyle::SP_MediaSkipForward, &ReportPreview::lastPage);
    bar->addSeparator();
    addAction(QStringLiteral("pageSetup"), tr("Page Setup"), &ReportPreview::pageSetup);
    addAction(QStringLiteral("print"), tr("Print"), &ReportPreview::printReport);
    addAction(QStringLiteral("close"), tr("Close"), &QDialog::accept);
    // Beside the bar, not on it: a narrow window folds buttons away, never the page counter
    // (a month's lines run to thousands of pages).
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("pageStatus"));
    auto *top = new QHBoxLayout;
    top->addWidget(bar, 1);
    top->addWidget(m_status);
    top->addSpacing(8);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_view);
    // The window opens at 900 by 700 pixels.
    resize(900, 700);
    updateStatus();
}

int ReportPreview::pageCount() const
{
    return m_report.pageCount();
}

int ReportPreview::currentPage() const
{
    return m_view->page() + 1;
}

void ReportPreview::showPage(int page)
{
    // The view clamps the page, so Previous on page 1 or Next on the last page leaves it
    // unchanged. The counter then reads the page back from the view.
    m_view->setPage(page - 1);
    updateStatus();
}

void ReportPreview::firstPage()
{
    showPage(1);
}

void ReportPreview::previousPage()
{
    showPage(currentPage() - 1);
}

void ReportPreview::nextPage()
{
    showPage(currentPage() + 1);
}

void ReportPreview::lastPage()
{
    // With no pages, showPage(0) asks for page -1, which the view clamps to 0.
    showPage(pageCount());
}

void ReportPreview::updateStatus()
{
    m_status->setText(tr("Page %1 of %2").arg(currentPage()).arg(pageCount()));
}

void ReportPreview::pageSetup()
{
    QPageSetupDialog dialog(&m_printer, this);
    // A cancelled dialog leaves both paper and report unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The prepared bands flow onto the new paper without reading the rows again.
    m_report.setPageLayout(m_printer.pageLayout());
    // The page count may differ on the new paper, so the view clamps its page again and the
    // counter is refreshed.
    m_view->relayout();
    updateStatus();
}

void ReportPreview::printReport()
{
    QPrintDialog dialog(&m_printer, this);
    // The page range offered runs from 1 to the report's page count.
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The print dialog can change the paper too, so the report takes it before printing.
    m_report.setPageLayout(m_printer.pageLayout());
    QString failure;
    if (!m_report.print(m_printer, &failure))
        Prompts::current().error(failure.isEmpty() ? tr("The report could not be printed.") : failure);
    // Printing may have laid the report out on other paper, so the view and counter follow it.
    m_view->relayout();
    updateStatus();
}
