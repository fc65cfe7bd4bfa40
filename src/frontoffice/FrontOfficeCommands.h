#pragma once
// Registers this library's main-menu commands (see frame/MenuCommands.h).
void RegisterFrontOfficeCommands();
