#include "platform/MessageBox.h"

#include <QScreen>

int MessageBox::captionWidth() const
{
    // Window managers draw the caption in a bold face; eight line heights leave room for
    // the window's icon, its buttons and the frame's margins.
    QFont titleFont = font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int width = metrics.horizontalAdvance(windowTitle()) + 8 * metrics.height();
    return qMin(width, screen()->availableGeometry().width());
}

void MessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event); // fixes the size to the text and the buttons
    if (width() < captionWidth())
        setFixedWidth(captionWidth());
}
