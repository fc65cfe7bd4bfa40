#pragma once
// The printed list of business sources, "Source List".

#include "layouts/MasterListLayout.h"

class SourceListLayout : public MasterListLayout {
public:
    SourceListLayout();
};
