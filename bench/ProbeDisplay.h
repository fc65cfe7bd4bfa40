#pragma once
// The display the benchmark's probe of the screens runs on. The user waits at a real one, so
// the probe is given an X display: the one the benchmark has (DISPLAY), else an Xvfb started
// for the run when it is installed. It runs offscreen when QT_QPA_PLATFORM says so (the
// tests' small-scale run) or when there is no X server to be had, and the table says which.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class ProbeDisplay {
public:
    ProbeDisplay(); // starts the Xvfb when one is needed
    ~ProbeDisplay();
    ProbeDisplay(const ProbeDisplay &) = delete;
    ProbeDisplay &operator=(const ProbeDisplay &) = delete;

    // The probe's environment: this process's, with the display and its platform.
    QProcessEnvironment environment() const { return m_environment; }
    QString description() const { return m_description; }

private:
    bool startXvfb();

    QProcess m_xvfb;
    QProcessEnvironment m_environment;
    QString m_description;
};
