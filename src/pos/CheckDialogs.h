#pragma once
// The dialogs the check entry form and the open-check display open besides their own:
// the item and in-house lookups, the number of copies and the settlement. Each is a
// function, so that a caller (a test) can answer it without a screen; standard() shows
// the program's dialogs.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

struct ItemChoice {
    int itemId = 0;
    QString particular;
    double rate = 0;
};

struct StayChoice {
    int roomNo = 0;
    int guestId = 0;
    QString guestName;
};

struct CheckDialogs {
    // The item the user took; none when the lookup's search box was left empty.
    std::function<std::optional<ItemChoice>(QWidget *parent)> chooseItem;
    // The occupied room the user took; none when nothing was taken or the room is not above 0.
    std::function<std::optional<StayChoice>(QWidget *parent)> chooseStay;
    // How many copies of a bill to print.
    std::function<int(QWidget *parent)> askCopies;
    // Settles a printed check; the user may also close without settling.
    std::function<void(QWidget *parent, const QString &invNo)> settle;

    static CheckDialogs standard();
};
