#pragma once
// Level-of-detail information the renderer keeps for an entity it draws with several levels of
// detail. Bit 8 of the first word says the current level is switched off.
//
// The headless renderer draws no meshes, so it never chooses a level: it keeps no information and
// GetInfo answers null for every entity.
//
//     if (const xView::xLod::eInfo* lod = xView::xLod::GetInfo(entity)) lod->Off();
#include <array>
#include <cstdint>

namespace xEntity {
class eEntity;
}

namespace xView::xLod {

struct eInfo {
    static constexpr uint32_t OFF = 1u << 8;
    std::array<uint32_t, 4> words{};

    bool Off() const { return (words[0] & OFF) != 0; }
};

// The entity's current level-of-detail information, or null (always null here).
const eInfo* GetInfo(const xEntity::eEntity* entity);

}  // namespace xView::xLod
