#pragma once
// The unit actions data base: one description per action, read once at start-up from two tables,
// "/gamedata/units/unit_actions.xml" (what each action does) and
// "/gamedata/units/action_effects.xml" (how it looks). Records stay where they are until the next
// load, so units keep pointers to them. The application object owns it.
//
// unit_actions.xml (typed values; "s_" text, "b_" bool, "f_" float, "i_" int):
//     <Actions>
//         <Action>
//             <s_name>power_blow</s_name> <b_ranged>false</b_ranged> <s_alignment>harm</s_alignment>
//             <s_type>attack</s_type> <s_used_skill>melee</s_used_skill> <s_location>target</s_location>
//             <Effects> <b_knockback>true</b_knockback> <Summon><s_name>wolf</s_name><i_cap>2</i_cap></Summon> </Effects>
//             <Target> <Group><s_g>enemy_unit</s_g></Group> <Filter><s_f>unit</s_f></Filter> </Target>
//             <Units> <s_u>hero_warrior</s_u> </Units>
//         </Action>
//     </Actions>
// action_effects.xml:
//     <Effects>
//         <Action>
//             <s_name>power_blow</s_name> <s_animation>attack</s_animation> <s_missile>axe</s_missile>
//             <Self><s_event>onStart</s_event><s_effect>fx_glow</s_effect><s_bone>root</s_bone></Self>
//             <Weapon>...</Weapon> <Target>...</Target> <Arrow>...</Arrow>
//         </Action>
//     </Effects>
//
// Faults of these shipped tables: the library's exceptions leave Load with the file's name in
// their text and the data base unchanged when a document does not load; a node not named
// "Action", an action of the second file that the first lacks ("Action \"x\" not found!") and a
// ninth logic effect end the program through StdLib::FatalError, naming the file. Actions past
// CAPACITY are ignored with one report.
#include <memory>
#include <string>

#include "Game/Units/Actions/ActionStaticData.h"
#include "engine/dda/ValueInfo.h"

namespace TXML {
class Node;
}

namespace Game::UnitActions {

class ActionsDB {
public:
    static constexpr int CAPACITY = 200;
    static constexpr const char* ACTIONS_FILE = "/gamedata/units/unit_actions.xml";
    static constexpr const char* EFFECTS_FILE = "/gamedata/units/action_effects.xml";
    static constexpr const char* DEFAULT_MISSILE = "human_arrow";

    ActionsDB();
    virtual ~ActionsDB() = default;
    ActionsDB(const ActionsDB&) = delete;
    ActionsDB& operator=(const ActionsDB&) = delete;

    // The data base the application object installed, or null.
    static ActionsDB* Instance();
    static void SetInstance(ActionsDB* actions);

    // Reads both files.
    void Load();
    // Fills the data base from the two documents' roots (the names are those its reports give).
    void LoadFromRoots(const TXML::Node& actions, const TXML::Node& effects, const std::string& actionsName = ACTIONS_FILE,
                       const std::string& effectsName = EFFECTS_FILE);

    // The action of that name (compared as interned tags), or null. A linear search.
    const ActionStaticData* Find(const eTag& name) const;
    // The same; a missing one ends the program: "Action \"<name>\" not found!".
    const ActionStaticData& Get(const eTag& name) const;

    int Count() const { return m_count; }
    const ActionStaticData& At(int index) const { return m_records[index]; }

private:
    ActionStaticData* FindMutable(const eTag& name);

    int m_count = 0;
    std::unique_ptr<ActionStaticData[]> m_records;
};

// The editor's choices for action-name parameters: every action's name in data-base order.
void GetAllUnitActions(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

}  // namespace Game::UnitActions
