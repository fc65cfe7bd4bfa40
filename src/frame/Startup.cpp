#include "frame/Startup.h"

#include "frame/Corvane_DM.h"
#include "frame/MainMenu.h"
#include "frame/UptoDate.h"
#include "frame/daterange.h"
#include "frame/login.h"
#include "platform/Database.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QProxyStyle>
#include <memory>

namespace {

// Password boxes show a "*" for every character typed, whatever the desktop's style.
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

bool ForceShortDateFormat()
{
    const QString key = QStringLiteral("\\Control Panel\\International\\");
    const QString name = QStringLiteral("sShortDate");
    const QString wanted = QStringLiteral("yyyy/MM/dd");
    if (Registry::readString(key, name) == wanted)
        return false;
    Registry::writeString(key, name, wanted);
    Registry::broadcastSettingChange(QStringLiteral("intl"));
    return true;
}

void InstallProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
}

int RunProgram()
{
    QApplication::setQuitOnLastWindowClosed(false);
    InstallProgramStyle();
    auto login = std::make_unique<TLoginfrm>();
    auto dataModule = std::make_unique<TDM>();
    auto dateRange = std::make_unique<TDateRangeFrm>();
    DateRangeFrm = dateRange.get();
    auto uptoDate = std::make_unique<TUptoDate_Frm>();
    UptoDate_Frm = uptoDate.get();
    auto mainMenu = std::make_unique<TMainMenufrm>();
    MainMenufrm = mainMenu.get();

    QObject::connect(login.get(), &QDialog::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    login->show();
    const int result = QApplication::exec();

    MainMenufrm = nullptr;
    UptoDate_Frm = nullptr;
    DateRangeFrm = nullptr;
    Database::closeAll();
    return result;
}
