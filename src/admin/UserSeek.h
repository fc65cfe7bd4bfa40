#pragma once
// The user picker "Application User Select": a search box above the users. It has no
// cancel: however it closes, the opener takes the user of the current row
// (taken("userid"), 0 when the list is empty). Esc in the grid goes back to the box.

#include "frame/MasterSeek.h"

MasterSeek::Description userSeek();
