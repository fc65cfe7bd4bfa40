/*
 * Prepares the process and runs the user interface. ForceShortDateFormat touches the user's
 * short-date setting only when it differs, and then broadcasts an "intl" change.
 * InstallProgramStyle lays a proxy style over the current one and fits the windows. RunProgram
 * installs the prompts, the style and the font, builds the long-lived dialogs on its own stack,
 * shows the login dialog and runs the event loop, closing the database connections after the loop
 * returns.
 */
#include "frame/Startup.h"

#include "frame/CutoffDateDialog.h"
#include "frame/DateRangeDialog.h"
#include "frame/LoginDialog.h"
#include "frame/MainWindow.h"
#include "platform/Database.h"
#include "platform/RegionalSettings.h"
#include "platform/drawing/Fonts.h"
#include "platform/drawing/QtPrompts.h"
#include "platform/drawing/WindowFit.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

// Password boxes show a "*" for every character typed, whatever the desktop's style.
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Every other hint falls through to the wrapped desktop style.
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

bool ForceShortDateFormat()
{
    const QString wanted = QStringLiteral("yyyy/MM/dd");
    if (RegionalSettings::shortDateFormat() == wanted)
        return false;
    RegionalSettings::setShortDateFormat(wanted);
    RegionalSettings::broadcastChange(QStringLiteral("intl"));
    return true;
}

void InstallProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
    WindowFit::fitEveryWindow();
}

int RunProgram()
{
    // Closing or hiding windows never ends the loop by itself; the quit comes only from the login
    // dialog's finished signal.
    QApplication::setQuitOnLastWindowClosed(false);
    Prompts::install(std::make_unique<QtPrompts>());
    InstallProgramStyle();
    Fonts::installApplicationFont();
    DateRangeDialog dateRange;
    CutoffDateDialog cutoffDate;
    MainWindow mainWindow(&dateRange, &cutoffDate);
    LoginDialog login(&mainWindow);

    // Queued, so the quit runs once the finished handlers have returned to the event loop.
    QObject::connect(&login, &QDialog::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    login.show();
    const int result = QApplication::exec();
    Database::closeAll();
    return result;
}
