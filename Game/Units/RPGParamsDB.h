#pragma once
// The unit parameter table: the base statistics of each unit type, read once at start-up from
// "/gamedata/units/rpg_params.xml" and read-only afterwards. The application object owns it; a
// unit's role-playing module keeps a pointer to its type's record.
//
//     <RPGParams>
//         <Heroes>
//             <Unit type="hero_warrior" strength="12" maxHealth="50" dps_hth="8">
//                 <Angle h2hDa="90" h2hDe="45" dstDa="10" dstDe="15"/>     <!-- degrees -->
//             </Unit>
//         </Heroes>
//     </RPGParams>
//
// The root's children are groups, each group's children records; attributes absent from a record
// keep the table default (StatBlock::TableDefault). At most CAPACITY records are kept (the rest
// are ignored with one report); when two records share a type the first is found.
#include <map>
#include <memory>
#include <string>

#include "Game/Units/StatBlock.h"
#include "engine/core/Tag.h"

namespace TXML {
class Node;
}

namespace Game {

class RPGParamsDB {
public:
    static constexpr int CAPACITY = 200;
    static constexpr const char* FILE_NAME = "/gamedata/units/rpg_params.xml";

    RPGParamsDB();
    virtual ~RPGParamsDB() = default;
    RPGParamsDB(const RPGParamsDB&) = delete;
    RPGParamsDB& operator=(const RPGParamsDB&) = delete;

    // The table the application object installed, or null.
    static RPGParamsDB* Instance();
    static void SetInstance(RPGParamsDB* table);

    // Reads the file; the document library's exceptions leave with the file's name in their text,
    // the table left as it was.
    void Load();
    // Fills the table from a document's root.
    void LoadFromRoot(const TXML::Node& root);

    // The record of the unit type, or null.
    const StatBlock* Find(const eTag& type) const;
    int Count() const { return m_count; }

private:
    int m_count = 0;
    std::unique_ptr<StatBlock[]> m_records;
    std::map<std::string, int, std::less<>> m_index;
};

}  // namespace Game
