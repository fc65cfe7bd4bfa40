#pragma once
// A progress bar on the terminal's error stream: redrawn in place on a terminal, a line
// every tenth of the way otherwise (a log file), silent when switched off.

#include <QElapsedTimer>
#include <QString>

class ProgressBar {
public:
    ProgressBar(const QString &label, qint64 total, bool enabled = true);
    void update(qint64 done, const QString &detail = QString());
    void finish(const QString &detail = QString());

private:
    QString m_label;
    qint64 m_total;
    bool m_enabled;
    bool m_terminal;
    int m_lastTenth = -1;
    QElapsedTimer m_clock;
};
