/*
 * Reads perk descriptions from a game data table and finds them by name. LoadFromRoot fills the
 * kinds table, reads each node into a description and then appends them all to those already held,
 * so loading twice without Clear keeps both sets. Other code reaches the data base through a
 * global pointer that may be null.
 */
#include "Game/RPG/PerksDB.h"
#include "Game/RPG/PerkBrowseList.h"

#include <algorithm>

#include "Game/Utility/GameDataTable.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace Game {

namespace {

PerksDB* g_instance = nullptr;

// The smallest positive float: a life time at least this long ends in a building by default.
constexpr float kPositive = 1.1920929e-7f;

// Sets the kind and code, then reads only the attributes that kind uses. Kinds such as roots or
// stun need no value and end in the default case.
void ReadEffect(PerkEffect& effect, const TXML::Node& node) {
    effect.kind = eTag(node.GetString("type"));
    effect.code = PerkEffectKinds::CodeOf(effect.kind);
    switch (effect.code) {
        case PerkEffectCode::MeleeResistance:
        case PerkEffectCode::MeleeSkill:
        case PerkEffectCode::MissileResistance:
        case PerkEffectCode::MissileSkill:
        case PerkEffectCode::MagicResistance:
        case PerkEffectCode::MagicSkill:
        case PerkEffectCode::HealthChange:
        case PerkEffectCode::ManaChange: effect.value = node.GetFloat("value", 0.0f); break;
        case PerkEffectCode::Fx:
            effect.value = node.GetString("headFX", std::string());
            effect.second = node.GetString("rootFX", std::string());
            break;
        case PerkEffectCode::Imunity2Perks:
            // A missing or unknown name leaves the value unset, so the effect names no kind.
            if (const eTag* kind = FindPerkEffectKind(node.GetString("typeName", std::string()))) effect.value = *kind;
            break;
        // The lower limit matters because Remove divides by this factor: 0 in the data becomes
        // 0.01, and 9 becomes 5.
        case PerkEffectCode::Speed: effect.value = std::clamp(node.GetFloat("value", 1.0f), 0.01f, 5.0f); break;
        case PerkEffectCode::Visor: effect.value = std::clamp(node.GetFloat("value", 1.0f), 0.01f, 50.0f); break;
        case PerkEffectCode::TagName:
        case PerkEffectCode::Imunity2Tags: effect.value = node.GetString("tag", std::string()); break;
        default: break;
    }
}

std::unique_ptr<PerkDescription> ReadPerk(const TXML::Node& node) {
    auto perk = std::make_unique<PerkDescription>();
    perk->name = eTag(node.GetString("name"));
    perk->liveTime = node.GetFloat("liveTime", -1.0f);
    perk->period = node.GetFloat("period", -1.0f);
    // The attribute wins when present. Otherwise a perk with a life time of 10 ends in a building
    // and one with the default of -1 does not.
    perk->isInBuildingTerminated = node.GetBool("isInBuildingTerminated", perk->liveTime >= kPositive);
    perk->system = node.GetBool("system", false);
    // Effect nodes beyond the number of slots are ignored.
    const int count = std::min(node.GetNodeCount(), PerkDescription::MAX_EFFECTS);
    for (int i = 0; i < count; ++i) ReadEffect(perk->effects[static_cast<std::size_t>(i)], node.GetNode(i));
    perk->ComputeMask();
    return perk;
}

}  // namespace

PerksDB* PerksDB::Instance() { return g_instance; }
// Only the pointer is stored; the object stays the caller's to keep alive and delete.
void PerksDB::SetInstance(PerksDB* db) { g_instance = db; }

void PerksDB::Load() {
    TXML::Document document;
    Utility::LoadGameDataTable(document, FILE_NAME);
    Utility::WithFileName(FILE_NAME, [&] { LoadFromRoot(document.GetRoot()); });
}

void PerksDB::LoadFromRoot(const TXML::Node& root) {
    // Must come before ReadPerk, because FindPerkEffectKind searches this table for the "typeName"
    // of an immunity.
    PerkEffectKinds::Fill();
    std::vector<std::unique_ptr<PerkDescription>> read;
    int maxEffects = m_maxEffects;
    read.reserve(static_cast<std::size_t>(root.GetNodeCount()));
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        const TXML::Node& node = root.GetNode(i);
        // Counts the nodes in the data, including those ReadPerk drops beyond its slots.
        maxEffects = std::max(maxEffects, node.GetNodeCount());
        read.push_back(ReadPerk(node));
    }
    // Perks are added only once all have been read, so an exception partway through reading leaves
    // the held perks and the maximum unchanged.
    for (auto& perk : read) m_perks.push_back(std::move(perk));
    m_maxEffects = maxEffects;
}

// With duplicate names the perk loaded first is found. The pointer stays good when more perks are
// loaded, since each is allocated separately, but not after Clear.
const PerkDescription* PerksDB::Find(const eTag& name) const {
    for (const auto& perk : m_perks)
        if (perk->name == name) return perk.get();
    return nullptr;
}

// Appends to what the caller's vector holds and skips names already there, so duplicates appear
// once.
void PerksDB::GetAllNames(std::vector<eTag>& names) const {
    for (const auto& perk : m_perks)
        if (std::find(names.begin(), names.end(), perk->name) == names.end()) names.push_back(perk->name);
}

void PerksDB::Clear() {
    m_perks.clear();
    m_maxEffects = 0;
}

void GetAllPerks(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    const PerksDB* db = PerksDB::Instance();
    // Before a data base is set, the list is left as it came.
    if (!db) return;
    std::vector<eTag> names;
    db->GetAllNames(names);
    for (const eTag& name : names) items.push_back(name.str());
}

}  // namespace Game
