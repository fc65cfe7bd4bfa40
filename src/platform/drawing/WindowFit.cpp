#include "platform/drawing/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Until the window manager has framed a window its frame is unknown: a title bar of two
// lines and a thin border are assumed.
QMargins frameOf(const QWidget *window)
{
    const QMargins known = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const int line = window->fontMetrics().height();
    return {qMax(known.left(), line / 3), qMax(known.top(), 2 * line), qMax(known.right(), line / 3),
            qMax(known.bottom(), line / 3)};
}

void widen(QWidget *window, int width)
{
    if (window->width() >= width)
        return;
    QLayout *layout = window->layout();
    if (layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
        // Such a layout sets the window's size itself: wider margins widen it.
        const int extra = width - window->width();
        QMargins margins = layout->contentsMargins();
        margins.setLeft(margins.left() + extra / 2);
        margins.setRight(margins.right() + extra - extra / 2);
        layout->setContentsMargins(margins);
        layout->activate();
        return;
    }
    window->setMaximumWidth(qMax(window->maximumWidth(), width));
    window->setMinimumWidth(width);
    window->resize(width, window->height());
}

void shrink(QWidget *window, int width, int height)
{
    if (window->width() <= width && window->height() <= height)
        return;
    window->setMinimumSize(qMin(window->minimumWidth(), width), qMin(window->minimumHeight(), height));
    window->resize(qMin(window->width(), width), qMin(window->height(), height));
}

class Fitter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType type = widget->windowType();
        const Qt::WindowStates placedByDesktop = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
        if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog) &&
            !(widget->windowState() & placedByDesktop))
            WindowFit::fit(widget);
        return false;
    }
};

} // namespace

namespace WindowFit {

int titleWidth(const QWidget *window)
{
    // Window managers draw the title in a bold face; eight line heights leave room for the
    // window's icon, its buttons and the frame's margins.
    QFont titleFont = window->font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int width = metrics.horizontalAdvance(window->windowTitle()) + 8 * metrics.height();
    const QScreen *screen = window->screen();
    return screen ? qMin(width, screen->availableGeometry().width()) : width;
}

void fit(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const int widest = area.width() - frame.left() - frame.right();
    const int highest = area.height() - frame.top() - frame.bottom();
    widen(window, qMin(titleWidth(window), widest));
    shrink(window, widest, highest);

    // A window nobody placed is centred by its dialog or placed by the window manager; one
    // placed by the program is moved back in where its frame would leave the area. Its
    // position is that of its frame.
    if (!window->testAttribute(Qt::WA_Moved))
        return;
    const int frameWidth = window->width() + frame.left() + frame.right();
    const int frameHeight = window->height() + frame.top() + frame.bottom();
    const QPoint at(qMax(area.left(), qMin(window->x(), area.right() + 1 - frameWidth)),
                    qMax(area.top(), qMin(window->y(), area.bottom() + 1 - frameHeight)));
    if (at != window->pos())
        window->move(at);
}

void fitEveryWindow()
{
    const QString name = QStringLiteral("windowFitter");
    if (qApp->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *fitter = new Fitter(qApp);
    fitter->setObjectName(name);
    qApp->installEventFilter(fitter);
}

} // namespace WindowFit
