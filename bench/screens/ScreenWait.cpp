#include "ScreenWait.h"

#include "Figures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

// A window's widgets painted since last asked.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool takePainted() { return std::exchange(m_painted, false); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window)
            m_painted = true;
        return false;
    }

private:
    QWidget *m_window;
    bool m_painted = false;
};

// A window that paints nothing for this long has painted what it had to: the layouts and
// repaints a grid puts off to the event loop come well within it.
const qint64 QuietMs = 20;
// A display that has not shown a window after this long will not: the measures go on.
const qint64 ExposeMs = 10000;

} // namespace

void waitUntilShown(QWidget *window)
{
    QElapsedTimer clock;
    clock.start();
    while ((!window->windowHandle() || !window->windowHandle()->isExposed()) && clock.elapsed() < ExposeMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    clock.restart();
    waitUntilPainted(window, clock);
}

double waitUntilPainted(QWidget *window, const QElapsedTimer &clock)
{
    PaintWatch watch(window);
    double lastPaint = -1;
    QElapsedTimer quiet;
    quiet.start();
    // The events are run as they come, without waiting between them, so that the end of a
    // paint is seen when it happens.
    while (quiet.elapsed() < QuietMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (watch.takePainted()) {
            // The window system has drawn what was sent to it (a round trip to the X server;
            // nothing offscreen).
            QGuiApplication::sync();
            lastPaint = msSince(clock);
            quiet.restart();
        }
    }
    return lastPaint;
}
