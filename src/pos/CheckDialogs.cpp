#include "pos/CheckDialogs.h"

#include "frame/Lookups.h"
#include "frame/NumberRoutines.h"
#include "frontoffice/InhouseSeek.h"
#include "frontoffice/ItemSeek.h"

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
    dialogs.askCopies = [](QWidget *) { return SafeStrToInt(GetConfigValue(QStringLiteral("INVCOPY"))); };
    dialogs.settle = [](QWidget *, const QString &, double) {};
    return dialogs;
}
