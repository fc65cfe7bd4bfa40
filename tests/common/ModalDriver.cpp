#include "ModalDriver.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

void whenModal(const std::function<void(QWidget *)> &act, const QWidget *over)
{
    QTimer::singleShot(0, [act, over] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == over)
            return whenModal(act, over);
        if (!QTest::qWaitForWindowActive(modal))
            qWarning("the dialog did not become active");
        act(modal);
    });
}
