/*
 * Reads an effect's text and computes the mask of used slots: slots 0 and 2 alone give 0xA0000000.
 */
#include "Game/RPG/PerkDescription.h"

namespace Game {

const std::string& PerkEffect::Text() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : none;
}

void PerkDescription::ComputeMask() {
    mask = 0;
    for (int i = 0; i < MAX_EFFECTS; ++i)
        if (effects[static_cast<std::size_t>(i)].code != PerkEffectCode::Dummy) mask |= Bit(i);
}

}  // namespace Game
