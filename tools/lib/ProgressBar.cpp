/*
 * Draws a text progress bar on stderr. Each update works out the share done and either rewrites
 * one line in place on a terminal, using a carriage return and an erase-to-end code, or prints a
 * new line only when the tenth changes. finish forces a last full line.
 */
#include "ProgressBar.h"

#include <cstdio>
#include <unistd.h>

ProgressBar::ProgressBar(const QString &label, qint64 total, bool enabled)
    : m_label(label), m_total(qMax<qint64>(total, 1)), m_enabled(enabled), m_terminal(isatty(fileno(stderr)) != 0)
{
    m_clock.start();
}

void ProgressBar::update(qint64 done, const QString &detail)
{
    if (!m_enabled)
        return;
    const double share = qBound(0.0, double(done) / double(m_total), 1.0);
    const int tenth = int(share * 10);
    // Off a terminal, 450 and 499 of 1000 both fall in tenth 4, so the second call prints nothing.
    if (!m_terminal && tenth == m_lastTenth)
        return;
    m_lastTenth = tenth;
    constexpr int width = 30;
    const int filled = int(share * width);
    const QString bar = QString(filled, QLatin1Char('#')) + QString(width - filled, QLatin1Char('-'));
    const double seconds = m_clock.elapsed() / 1000.0;
    // The remaining time assumes a steady rate: 20 s spent at share 0.25 gives 80 − 20 = 60 s
    // left.
    const double left = share > 0 ? seconds / share - seconds : 0;
    std::fprintf(stderr, "%s%s [%s] %3d%% %s  %.0fs, about %.0fs left%s", m_terminal ? "\r" : "", qPrintable(m_label),
                 qPrintable(bar), int(share * 100), qPrintable(detail), seconds, left, m_terminal ? "\033[K" : "\n");
    std::fflush(stderr);
}

void ProgressBar::finish(const QString &detail)
{
    if (!m_enabled)
        return;
    // The tenth is reset so that the final line prints even when tenth 10 was already shown.
    m_lastTenth = -1;
    update(m_total, detail);
    if (m_terminal)
        std::fputc('\n', stderr);
}
