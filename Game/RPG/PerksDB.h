#pragma once
// The perks data base: every perk the game knows, read once at start-up from
// "/gameData/units/perks.xml" and owned by the application object. Perks are found by name; when
// two share a name the first counts.
//
//     <Perks>
//         <Perk>
//             <s_name>regeneration</s_name>
//             <f_liveTime>5</f_liveTime>               <!-- seconds; absent: -1, permanent -->
//             <f_period>2</f_period>                   <!-- absent: -1, no repetition -->
//             <b_isInBuildingTerminated>false</b_isInBuildingTerminated>   <!-- absent: liveTime > 0 -->
//             <b_system>false</b_system>
//             <Effect><s_type>healthchange</s_type><f_value>4</f_value></Effect>
//             <Effect><s_type>fx</s_type><s_headFX>fx_glow</s_headFX><s_rootFX>fx_ring</s_rootFX></Effect>
//         </Perk>
//     </Perks>
//
// Each child of a perk is one effect; the first ten count. Values are typed: a perk without a
// name, an effect without a type, or a value of another type throws the document library's
// exception with the file's name, and the data base keeps what it held.
#include <memory>
#include <vector>

#include "Game/RPG/PerkDescription.h"

namespace TXML {
class Node;
}

namespace Game {

class PerksDB {
public:
    static constexpr const char* FILE_NAME = "/gameData/units/perks.xml";

    PerksDB() = default;
    PerksDB(const PerksDB&) = delete;
    PerksDB& operator=(const PerksDB&) = delete;

    // The data base the application object installed, or null.
    static PerksDB* Instance();
    static void SetInstance(PerksDB* db);

    // Reads the file and appends its perks (the effect-kind table is filled again first).
    void Load();
    // Appends the perks of a document's root; on an exception nothing is appended.
    void LoadFromRoot(const TXML::Node& root);

    // The first perk of that name, or null.
    const PerkDescription* Find(const eTag& name) const;
    // Appends every perk name the list does not hold yet.
    void GetAllNames(std::vector<eTag>& names) const;
    void Clear();

    int Count() const { return static_cast<int>(m_perks.size()); }
    const PerkDescription& At(int index) const { return *m_perks.at(static_cast<std::size_t>(index)); }
    // The largest number of effect elements met in one perk.
    int MaxEffectCount() const { return m_maxEffects; }

private:
    std::vector<std::unique_ptr<PerkDescription>> m_perks;
    int m_maxEffects = 0;
};

}  // namespace Game
