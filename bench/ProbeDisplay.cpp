/*
 * Chooses where the screens' probe draws and builds the environment it is started with. The
 * constructor tries these in turn: a QT_QPA_PLATFORM other than xcb, left as it is; an existing
 * DISPLAY, with xcb forced; an Xvfb started here; and offscreen as the last resort. Each path sets
 * the description the report table shows. When Xvfb is used, this object owns the server process
 * until its destructor stops it.
 */
#include "ProbeDisplay.h"

#include <QStandardPaths>
#include <cstdio>

namespace {

const QString Platform = QStringLiteral("QT_QPA_PLATFORM");
const QString Display = QStringLiteral("DISPLAY");
const QString Screen = QStringLiteral("1280x1024x24");

} // namespace

ProbeDisplay::ProbeDisplay() : m_environment(QProcessEnvironment::systemEnvironment())
{
    const QString platform = m_environment.value(Platform);
    // An unset platform and xcb both fall through, since both mean an X display is wanted.
    if (!platform.isEmpty() && platform != QLatin1String("xcb")) {
        m_description = QStringLiteral("%1 (QT_QPA_PLATFORM), not a real display").arg(platform);
        return;
    }
    if (!m_environment.value(Display).isEmpty()) {
        m_environment.insert(Platform, QStringLiteral("xcb"));
        m_description = QStringLiteral("the X display %1").arg(m_environment.value(Display));
        return;
    }
    if (startXvfb())
        return;
    std::fprintf(stderr, "No X display (DISPLAY is not set and Xvfb does not start): the screens are timed "
                         "offscreen.\n");
    m_environment.insert(Platform, QStringLiteral("offscreen"));
    m_description = QStringLiteral("offscreen (no X display to be had), not a real display");
}

ProbeDisplay::~ProbeDisplay()
{
    // The server is asked to end and is killed if it has not ended within five seconds.
    if (m_xvfb.state() == QProcess::NotRunning)
        return;
    m_xvfb.terminate();
    if (!m_xvfb.waitForFinished(5000))
        m_xvfb.kill();
}

bool ProbeDisplay::startXvfb()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return false;
    // Xvfb takes a free display number and writes it to its standard output once it accepts
    // clients.
    m_xvfb.setStandardErrorFile(QProcess::nullDevice());
    // File descriptor 1 is the server's standard output, which m_xvfb reads. -screen gives screen
    // 0 the 1280x1024 size at 24-bit depth, and -nolisten tcp keeps the server to local
    // connections.
    m_xvfb.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), Screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // Waits up to five seconds for the start, then for a whole line, each wait for more output
    // lasting up to ten seconds. A server that never prints a line leaves the loop once a wait
    // times out or it exits.
    if (m_xvfb.waitForStarted(5000))
        while (!m_xvfb.canReadLine() && m_xvfb.waitForReadyRead(10000)) {
        }
    bool ok = false;
    const int number = m_xvfb.canReadLine() ? m_xvfb.readLine().trimmed().toInt(&ok) : -1;
    // A line such as "99" gives display :99. Anything unreadable counts as a failed start: the
    // server is stopped so the constructor can fall back to offscreen.
    if (!ok || number < 0) {
        m_xvfb.kill();
        m_xvfb.waitForFinished(5000);
        return false;
    }
    m_environment.insert(Display, QStringLiteral(":%1").arg(number));
    m_environment.insert(Platform, QStringLiteral("xcb"));
    m_description = QStringLiteral("the X display :%1 (Xvfb, %2, started by the benchmark)").arg(number).arg(Screen);
    return true;
}
