/*
 * Runs the program's own start under an application-wide event filter that watches only Show
 * events. When the login dialog first shows, the filter prints "login-form" and, on the next turn
 * of the event loop, fills in the alias and the ADMIN credentials and clicks login. When the main
 * window shows, the ready step is queued. Any top-level window shown after the main window ends
 * the probe at once. Each line is flushed as it is printed, so a parent reading the pipe sees it
 * when it happens. The process ends through _exit, so StartProgram does not return on success.
 */
#include "LoginProbe.h"

#include "app/ProgramStart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(const QString &alias) : m_alias(alias) {}

protected:
    // Always returns false, so every event still reaches its widget; the probe only observes.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        // m_loginShown limits the automatic login to the dialog's first showing.
        if (watched->objectName() == QLatin1String("LoginDialog") && !m_loginShown) {
            m_loginShown = true;
            std::printf("login-form\n");
            std::fflush(stdout);
            auto *dialog = static_cast<QWidget *>(watched);
            // Deferred with the dialog as context, so the fields are filled after the show has
            // been handled, and the call is dropped if the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [this, dialog] { logIn(dialog); });
        } else if (watched->objectName() == QLatin1String("MainWindow")) {
            // The window reads the user's rights and hides what they do not allow once it is
            // shown; it is ready when that is done, or when it tells of a date mismatch, its
            // last step.
            m_mainWindow = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, m_mainWindow, [this] { mainWindowReady(); });
        } else if (m_mainWindow && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            mainWindowReady();
        }
        return false;
    }

private:
    void mainWindowReady()
    {
        // grab renders the window into a pixmap, which forces its pending layout and paint to
        // finish before the line is printed.
        m_mainWindow->grab();
        std::printf("main-window\n");
        std::fflush(stdout);
        // _exit skips destructors and exit handlers, so the program's shutdown is not part of the
        // timing.
        _exit(0);
    }

    void logIn(QWidget *dialog)
    {
        auto *aliases = dialog->findChild<QComboBox *>(QStringLiteral("cboAlias"));
        aliases->setCurrentText(m_alias);
        // On a combo box that is not editable, setCurrentText only selects an item whose text
        // matches, so an alias that is not listed leaves the text unchanged and fails this test.
        if (aliases->currentText() != m_alias) {
            std::fprintf(stderr, "The login does not list %s: its name must begin with a line of AliasName.txt.\n",
                         qPrintable(m_alias));
            _exit(1);
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("txtUserName"))->setText(QStringLiteral("ADMIN"));
        dialog->findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(QStringLiteral("ADMIN"));
        dialog->findChild<QAbstractButton *>(QStringLiteral("btnLogin"))->click();
    }

    QString m_alias;
    bool m_loginShown = false;
    QWidget *m_mainWindow = nullptr;
};

} // namespace

int runLoginProbe(int &argc, char **argv, const QString &alias)
{
    // The program's own start, as its main() runs it.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
    ShowWatcher watcher(alias);
    app.installEventFilter(&watcher);
    // The return value reaches the caller only if neither path ends the process.
    return StartProgram();
}
