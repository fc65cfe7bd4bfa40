#include "ModalDriver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace {

// The test function and data row that scheduled an action: an action still waiting when
// they have ended must never run against the next test's windows (its captures are gone).
QByteArray currentTest()
{
    return QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
}

void waitForModal(const std::function<void(QWidget *)> &act, const QWidget *over, const QByteArray &test,
                  const QDeadlineTimer &deadline)
{
    QTimer::singleShot(0, [act, over, test, deadline] {
        if (currentTest() != test)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == over) {
            if (deadline.hasExpired()) {
                qWarning("no modal window appeared");
                return;
            }
            return waitForModal(act, over, test, deadline);
        }
        // Waiting runs the event loop, in which the window may close and go away.
        const QPointer<QWidget> window(modal);
        if (!QTest::qWaitForWindowActive(modal))
            qWarning("the dialog did not become active");
        if (window && currentTest() == test)
            act(window);
    });
}

} // namespace

void whenModal(const std::function<void(QWidget *)> &act, const QWidget *over)
{
    waitForModal(act, over, currentTest(), QDeadlineTimer(20000));
}
