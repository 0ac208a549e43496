#include "Game/Diplomacy/DiplomacyRelation.h"

#include "engine/core/Debug.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Diplomacy {

namespace {
constexpr const char* NAMES[] = {"Neutral", "Enemy", "Ally", "Same"};
constexpr int NAME_COUNT = 4;
}  // namespace

const char* RelationName(int relation) { return relation >= 0 && relation < NAME_COUNT ? NAMES[relation] : ""; }

int RelationByName(std::string_view name) {
    for (int relation = 0; relation < NAME_COUNT; ++relation)
        if (name == NAMES[relation]) return relation;
    return -1;
}

void DiplomacyRelation::Load(xIo::xSdl::eReader& reader) {
    if (reader.EnterBlock() != "diplomacyrelation")
        xDebug::Error("Diplomacy/DiplomacyRelation", 36, "Can't load diplomacy relation");
    reader >> value;
    reader.endb();
}

void DiplomacyRelation::Save(xIo::xSdl::eWriter& writer) const { writer["diplomacyrelation"] << value << xIo::xSdl::endl; }

}  // namespace Game::Diplomacy
