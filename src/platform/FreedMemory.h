#pragma once
// The C library keeps the memory the program frees for its later allocations, and a report
// of many rows or a grid of a year's checks frees a great many small blocks at once. The
// command that ran them hands what they freed back to the system when it ends, so a front
// desk's computer does not hold a closed report's memory until the program ends.

namespace FreedMemory {
void giveBack();
} // namespace FreedMemory
