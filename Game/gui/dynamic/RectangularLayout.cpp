#include "Game/gui/dynamic/RectangularLayout.h"

#include <algorithm>

namespace GUI::Dynamic {

void RectangularLayout::Arrange(LayoutSlots& slots, int x, int y) {
    const int x0 = x;
    int rowHeight = 0;
    int count = 0;
    for (const auto& slot : slots) {
        slot->SetInt("left", x);
        slot->SetInt("top", y);
        ++count;
        rowHeight = std::max(rowHeight, slot->GetHeight());
        // A column count of 0 or less from a file would divide by zero: such a grid is one row.
        if (m_columns <= 0 || count % m_columns != 0) {
            x += slot->GetWidth() + m_offset;
        } else {
            x = x0;
            y += rowHeight + m_offset;
            rowHeight = 0;
        }
    }
}

}  // namespace GUI::Dynamic
