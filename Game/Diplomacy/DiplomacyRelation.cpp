/*
 * Maps relation values to names and back through one table, and reads and writes a relation as a
 * block holding its number.
 */
#include "Game/Diplomacy/DiplomacyRelation.h"

#include "engine/core/Debug.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Diplomacy {

namespace {
// The null name ends the table: RelationNames hands out a bare pointer without a length, so a new
// name must go before it.
const xEnumWithNames::ePair RELATION_NAMES[] = {{"Neutral", NEUTRAL}, {"Enemy", ENEMY}, {"Ally", ALLY}, {"Same", SAME}, {nullptr, 0}};
}  // namespace

const xEnumWithNames::ePair* RelationNames() { return RELATION_NAMES; }

const char* RelationName(int relation) { return xEnumWithNames::NameOf(RELATION_NAMES, relation); }

int RelationByName(std::string_view name) { return xEnumWithNames::ValueOf(RELATION_NAMES, name); }

void DiplomacyRelation::Load(xIo::xSdl::eReader& reader) {
    if (reader.EnterBlock() != "diplomacyrelation")
        xDebug::Error("Diplomacy/DiplomacyRelation", 36, "Can't load diplomacy relation");
    reader.ListItem();
    reader >> value;
    reader.endb();
}

void DiplomacyRelation::Save(xIo::xSdl::eWriter& writer) const { writer["diplomacyrelation"] << value << xIo::xSdl::endl; }

}  // namespace Game::Diplomacy
