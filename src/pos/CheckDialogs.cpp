#include "pos/CheckDialogs.h"

#include "frontoffice/InhouseSeek.h"
#include "frontoffice/ItemSeek.h"
#include "pos/CopiesDialog.h"
#include "pos/SettleDialog.h"

CheckDialogs CheckDialogs::standard()
{
    CheckDialogs dialogs;
    dialogs.chooseItem = [](QWidget *parent) -> std::optional<ItemChoice> {
        ItemSeek seek(parent);
        seek.exec();
        if (!seek.chosen())
            return std::nullopt;
        return ItemChoice{seek.itemId, seek.particular, seek.rate};
    };
    dialogs.chooseStay = [](QWidget *parent) -> std::optional<StayChoice> {
        InhouseSeek seek(parent);
        seek.exec();
        if (!seek.chosen() || seek.roomNo <= 0)
            return std::nullopt;
        return StayChoice{seek.roomNo, seek.guestId, seek.guestName};
    };
    dialogs.askCopies = [](QWidget *parent) { return CopiesDialog::ask(parent); };
    dialogs.settle = [](QWidget *parent, const QString &invNo) {
        SettleDialog settle(invNo, parent);
        settle.exec();
    };
    return dialogs;
}
