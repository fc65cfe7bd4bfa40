#pragma once
// Registers the frame library's main-menu commands (see frame/MenuCommands.h).
void RegisterFrameCommands();
