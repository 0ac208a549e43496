#pragma once
// A grid layout: a new row after every `columns`-th slot; each row is as tall as its tallest slot
// plus the offset, and the offset also parts the slots of a row.
#include "Game/gui/dynamic/ControlsLayout.h"

namespace GUI::Dynamic {

class RectangularLayout : public ControlsLayout {
public:
    RectangularLayout(int columns, int offset) : m_columns(columns), m_offset(offset) {}
    void Arrange(LayoutSlots& slots, int x, int y) override;
    int GetColumns() const { return m_columns; }
    int GetOffset() const { return m_offset; }

private:
    int m_columns;
    int m_offset;
};

}  // namespace GUI::Dynamic
