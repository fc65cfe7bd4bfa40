#include "frontoffice/EntryLookup.h"

#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

EntryLookup::EntryLookup(QWidget *box, std::function<void()> open) : QObject(box), m_box(box), m_open(std::move(open))
{
}

void EntryLookup::install(QWidget *box, std::function<void()> open)
{
    box->installEventFilter(new EntryLookup(box, std::move(open)));
}

bool EntryLookup::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::FocusIn || m_pending)
        return false;
    // Focus that comes back when a window closes is no entry by the user, nor is the
    // focus a lookup gives on closing (OtherFocusReason).
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::OtherFocusReason)
        return false;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_open();
        m_pending = false;
    });
    return false;
}
