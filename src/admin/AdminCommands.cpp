#include "admin/AdminCommands.h"

#include "admin/MasterPwSetup.h"
#include "frame/MenuCommands.h"

#include <memory>

void RegisterAdminCommands()
{
    MenuCommands::add(QStringLiteral("_47"), [] {
        auto form = std::make_unique<TMasterPwSetup_frm>();
        form->exec();
    });
}
