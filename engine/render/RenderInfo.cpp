/*
 * Defines the shared override record and its test: one word other than all ones is enough, so 0
 * counts as an override.
 */
#include "engine/render/RenderInfo.h"

namespace xRender {

bool eRenderInfo::Overridden() const {
    for (const uint32_t word : words) {
        if (word != NO_OVERRIDE) return true;
    }
    return false;
}

}  // namespace xRender

namespace xView {

xRender::eRenderInfo ri_override;

}  // namespace xView
