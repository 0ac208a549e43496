#pragma once
// A cell style of a workbook, as far as the readers use it: its number and interior colour.
#include <cstdint>

namespace XMLNotes {

struct Style {
    int id = 0;              // the number after the letter s of ss:ID
    std::uint32_t color = 0; // ARGB, alpha 255
};

}  // namespace XMLNotes
