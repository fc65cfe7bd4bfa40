#pragma once
// Unit Nation_qrp: the printed list of nationalities, "Nationality List".

#include "layouts/MasterListLayout.h"

class TNation_qrp : public MasterListLayout {
public:
    TNation_qrp();
};
