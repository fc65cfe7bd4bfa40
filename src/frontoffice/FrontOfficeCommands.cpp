#include "frontoffice/FrontOfficeCommands.h"

#include "frame/MenuCommands.h"
#include "frontoffice/Item.h"
#include "frontoffice/ItemGroup.h"
#include "frontoffice/Nation.h"
#include "frontoffice/Smaster.h"

#include <QApplication>

namespace {

// A form opened from the menu is shown modally and released when it closes.
template <class Form> MenuCommands::Command showForm()
{
    return [] {
        Form form(QApplication::activeWindow());
        form.exec();
    };
}

} // namespace

void RegisterFrontOfficeCommands()
{
    MenuCommands::add(QStringLiteral("_32"), showForm<Tsmaster_frm>());
    MenuCommands::add(QStringLiteral("_33"), showForm<TNation_frm>());
    MenuCommands::add(QStringLiteral("_34"), showForm<TItem_frm>());
    MenuCommands::add(QStringLiteral("ItemGroupMaster1"), showForm<TItemGroup_frm>());
}
