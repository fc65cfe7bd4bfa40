#pragma once
// Unit Smaster_qrp: the printed list of business sources, "Source List".

#include "layouts/MasterListLayout.h"

class TSmaster_qrp : public MasterListLayout {
public:
    TSmaster_qrp();
};
