#pragma once
// Whether a save writes a new row or changes the row its key names.

enum class SaveMode { Insert, Edit };
