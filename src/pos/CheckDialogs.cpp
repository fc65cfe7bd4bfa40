/*
 * Builds the program's own dialogs behind each CheckDialogs function. Every lambda opens a modal
 * lookup or dialog and turns its outcome into the plain value the check forms expect.
 */
#include "pos/CheckDialogs.h"

#include "frontoffice/Seeks.h"
#include "pos/CopiesDialog.h"
#include "pos/SettleDialog.h"

CheckDialogs CheckDialogs::standard()
{
    CheckDialogs dialogs;
    dialogs.chooseItem = [](QWidget *parent) -> std::optional<ItemChoice> {
        MasterSeek seek(itemSeek(), parent);
        seek.exec();
        // Closing the item lookup without taking a row gives no item.
        if (!seek.chosen())
            return std::nullopt;
        return ItemChoice{seek.taken(QStringLiteral("itemid")).toInt(),
                          seek.taken(QStringLiteral("particular")).toString(),
                          seek.taken(QStringLiteral("rate")).toDouble()};
    };
    dialogs.chooseStay = [](QWidget *parent) -> std::optional<StayChoice> {
        MasterSeek seek(inhouseSeek(), parent);
        seek.exec();
        // The room is read before chosen() is tested. A lookup closed without a pick, or a row
        // whose room is 0 or below, both give no stay.
        const int roomNo = seek.taken(QStringLiteral("roomno")).toInt();
        if (!seek.chosen() || roomNo <= 0)
            return std::nullopt;
        return StayChoice{roomNo, seek.taken(QStringLiteral("guestid")).toInt(),
                          seek.taken(QStringLiteral("guestname")).toString()};
    };
    dialogs.askCopies = [](QWidget *parent) { return CopiesDialog::ask(parent); };
    // The settle dialog's outcome is not reported back to the caller.
    dialogs.settle = [](QWidget *parent, const QString &invNo) {
        SettleDialog settle(invNo, parent);
        settle.exec();
    };
    return dialogs;
}
