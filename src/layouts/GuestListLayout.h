#pragma once
// The printed guest register, by name, with each guest's nationality.

#include "layouts/MasterListLayout.h"

class GuestListLayout : public MasterListLayout {
public:
    GuestListLayout();
};
