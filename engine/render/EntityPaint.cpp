/*
 * Lets painters act on one entity, then logs the draw with the override words they left. The
 * override is shared between entities, so it is reset first; otherwise one entity's words would
 * carry over to the next.
 */
#include "engine/render/EntityPaint.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ToString.h"
#include "engine/entity/Entity.h"
#include "engine/render/DrawLog.h"
#include "engine/render/RenderInfo.h"
#include "engine/scene/PaintEntity.h"

namespace xRender {

namespace {
std::string Hex8(uint32_t word) {
    std::string text = ToString(word, true);
    // The min keeps the subtraction from wrapping if the text exceeds 8 characters.
    return std::string(8 - std::min<size_t>(8, text.size()), '0') + text;
}
}  // namespace

void PaintEntity(xEntity::eEntity& entity) {
    xView::ri_override.Reset();
    // A painter may go while another paints: call the ones alive when the entity's turn began.
    for (xScene::ePaintEntity* painter : xScene::ePaintEntity::All()) {
        if (xScene::ePaintEntity::Alive(painter)) painter->OnPaint(entity);
    }
    eDrawLog& log = eDrawLog::Get();
    // Painters have run by now, so a disabled log saves only the text.
    if (!log.Enabled()) return;
    std::string line = "entity " + ToString(static_cast<unsigned>(entity.Id().Value()));
    if (xView::ri_override.Overridden()) {
        line += " ri";
        for (const uint32_t word : xView::ri_override.words) line += " " + Hex8(word);
    }
    log.Add(std::move(line));
}

}  // namespace xRender
