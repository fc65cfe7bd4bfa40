#include "frame/MainMenu.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>

TMainMenufrm *MainMenufrm = nullptr;

TMainMenufrm::TMainMenufrm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainMenufrm"));
}

void TMainMenufrm::ShowModal()
{
    QEventLoop loop;
    QPointer<TMainMenufrm> self(this);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    showMaximized();
    while (self && isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}
