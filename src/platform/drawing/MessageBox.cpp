#include "platform/drawing/MessageBox.h"

#include "platform/drawing/WindowFit.h"

#include <QDialogButtonBox>
#include <QLayout>

void MessageBox::showEvent(QShowEvent *event)
{
    // The row of buttons spans the box: widened until the box's least width is the caption's.
    auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("qt_msgbox_buttonbox"));
    for (int pass = 0; buttons && layout() && pass < 3; ++pass) {
        layout()->activate();
        const int missing = WindowFit::titleWidth(this) - layout()->totalMinimumSize().width();
        if (missing <= 0)
            break;
        buttons->setMinimumWidth(qMax(buttons->minimumWidth(), buttons->minimumSizeHint().width()) + missing);
    }
    QMessageBox::showEvent(event);
}
