#pragma once
// One perk of the perks data base: a named bundle of up to ten effects, with its life time and
// period. Effects keep their own copies of the texts they name (an effect to show, a tag), so a
// description does not depend on the document it was read from.
#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "Game/RPG/PerkEffectKinds.h"
#include "engine/core/Tag.h"

namespace Game {

struct PerkEffect {
    eTag kind = eTag("dummy");
    PerkEffectCode code = PerkEffectCode::Dummy;
    // By kind: an amount (float), the kind an immunity names (eTag; none when "typeName" named no
    // kind), a text ("fx": the head effect; "tagname", "imunity2tags": the tag), or nothing.
    std::variant<std::monostate, float, eTag, std::string> value;
    // "fx" only: the effect at the root.
    std::string second;

    float Number() const {
        const float* v = std::get_if<float>(&value);
        return v ? *v : 0.0f;
    }
    // The text, empty when there is none.
    const std::string& Text() const;
    // The named kind, or null.
    const eTag* NamedKind() const { return std::get_if<eTag>(&value); }
};

struct PerkDescription {
    static constexpr int MAX_EFFECTS = 10;
    // The mask bit of effect slot i.
    static constexpr uint32_t Bit(int i) { return 0x80000000u >> i; }

    eTag name;
    std::array<PerkEffect, MAX_EFFECTS> effects;
    // Bit 31 - i for every slot i whose kind is not "dummy".
    uint32_t mask = 0;
    // Above 0 the perk ends after it; 0 makes an instant perk; below 0 a permanent one.
    float liveTime = -1.0f;
    // Above 0 every effect is applied again each period.
    float period = -1.0f;
    bool isInBuildingTerminated = false;
    // Left out where the interface lists a unit's perks.
    bool system = false;

    void ComputeMask();
};

}  // namespace Game
