/*
 * Picks random texture variants for the owner when it spawns. The flag randomize decides whether
 * that happens: LoadIt can clear it, MakeInstance carries it over to the instance, and OnNotify
 * tests it before calling Randomize.
 */
#include "Game/TexMod/ZQTexModManager.h"

#include <vector>

#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/TexModder.h"

namespace Game {

// An attach only raises the spawn notification; the choice itself hangs on the spawn branch.
void ZQTexModManager::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID)
        Notify(xEntity::NC_Spawn::ID);
    else if (notify.Code() == xEntity::NC_Spawn::ID && randomize)
        Randomize();
}

void ZQTexModManager::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("nrandomizetracery")) randomize = false;
    xEntity::eExtender::LoadIt(it);
}

void ZQTexModManager::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    if (const auto* p = dynamic_cast<const ZQTexModManager*>(prototype); p && p != this) randomize = p->randomize;
}

void ZQTexModManager::Randomize() {
    xEntity::eEntity* owner = Owner();
    xEntity::eTexModder* modder = owner ? xEntity::Extender<xEntity::eTexModder>(owner) : nullptr;
    if (!modder) return;
    std::vector<xView::xTexMod::eValue> choices;
    for (const auto& modifier : modder->Modifiers()) {
        // Modifiers without variants must be skipped before the draw, because the drawn number
        // indexes the variants and an empty list has no valid index.
        if (modifier.name.str().find("tracery_") == std::string::npos || modifier.variants.empty()) continue;
        const uint32_t c = xRnd::std.Rand(static_cast<uint32_t>(modifier.variants.size()));
        xView::xTexMod::eValue value;
        value.enabled = true;
        value.variant = modifier.variants[c];
        value.target = modifier.name;
        choices.push_back(value);
    }
    // The choices are gathered first and handed over in a single call.
    if (!choices.empty()) modder->Multi(choices);
}

}  // namespace Game
