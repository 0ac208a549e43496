/*
 * Hands out quads from one vertex array by moving a pointer: Start sizes the array, Next steps
 * four vertices on, and End copies the quads passed to m_drawn and logs them.
 */
#include "engine/render/Batch.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Sprite.h"

namespace xRender::xSprite {

int eBatch::Start(int count) {
    if (Open()) End();
    if (count < 1) return 0;
    const int room = std::min(count, CAPACITY);
    m_vertices.assign(static_cast<size_t>(room) * 4, eSpriteVertex{});
    buffer = m_vertices.data();
    return room;
}

eSpriteVertex* eBatch::Next() {
    if (!buffer || buffer >= m_vertices.data() + m_vertices.size()) return nullptr;
    eSpriteVertex* quad = buffer;
    buffer += 4;
    return quad;
}

// Derived from the pointer, so quads a caller passes by moving `buffer` itself count as well.
int eBatch::Filled() const { return buffer ? static_cast<int>((buffer - m_vertices.data()) / 4) : 0; }

void eBatch::End() {
    if (!buffer) return;
    const int quads = Filled();
    m_drawn.assign(m_vertices.begin(), m_vertices.begin() + static_cast<long>(quads) * 4);
    buffer = nullptr;
    m_vertices.clear();
    // The sprite is read here and not in Start, so it must still exist when the batch closes.
    const std::string texture = sprite ? (sprite->Name().empty() ? std::string("<sized>") : sprite->Name()) : std::string("null");
    eDrawLog::Get().Add(format("batch %1% %2% %3% %4%", m_type, operation.empty() ? std::string("-") : operation, texture, quads).str());
}

}  // namespace xRender::xSprite
