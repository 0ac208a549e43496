#pragma once
// The relation of two kingdoms: 0 neutral (every new pair), 1 enemy, 2 ally, 3 same (a kingdom
// with itself). Saved as {diplomacyrelation <value>}.
#include <string_view>

#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/EnumWithNames.h"

namespace Game::Diplomacy {

// The relation values (WarRelation).
enum WarRelation : int { NEUTRAL = 0, ENEMY = 1, ALLY = 2, SAME = 3 };

// The relation names table: "Neutral", "Enemy", "Ally", "Same", in value order (the name table of
// WarRelation); RelationName gives "" for any other value.
const xEnumWithNames::ePair* RelationNames();
const char* RelationName(int relation);
// The value of a name (exact), or -1.
int RelationByName(std::string_view name);

class DiplomacyRelation : public Utility::ISDLSerialized {
public:
    DiplomacyRelation() = default;
    explicit DiplomacyRelation(int relation) : value(relation) {}

    // Enters the next block, which must be "diplomacyrelation" (otherwise the error report "Can't
    // load diplomacy relation"; the value is read all the same), reads the value and leaves it.
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    bool operator==(const DiplomacyRelation& other) const { return value == other.value; }
    bool operator==(int relation) const { return value == relation; }

    int value = NEUTRAL;
};

}  // namespace Game::Diplomacy
