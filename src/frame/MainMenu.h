#pragma once
// Unit MainMenu: the main window. Hidden until a login succeeds; the login then shows
// it modally (ShowModal returns when the window closes).

#include <QMainWindow>

class TMainMenufrm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainMenufrm(QWidget *parent = nullptr);
    void ShowModal();
};

extern TMainMenufrm *MainMenufrm;
