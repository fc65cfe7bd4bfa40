#pragma once
// The printed list of nationalities, "Nationality List".

#include "layouts/MasterListLayout.h"

class NationalityListLayout : public MasterListLayout {
public:
    NationalityListLayout();
};
