#pragma once
// The mission's triggers and the trigger machine (scene extender "helper/triggers", stored with the
// mission and, while a game runs, with the state). Each scene quant, after the entities, the
// machine visits the triggers in mission order (eTrigger::Quant): a running trigger's stack takes
// one step; a trigger that is on, not completed and not running fires when its condition holds.
// Everything runs on game time inside the quant; nothing here draws from a generator. Triggers run
// in game mode only: the editor's level stands still.
//
// Mission form (the items' pages, ScriptItemIO.h):
//   {"helper/triggers"
//       {trigger "start"
//           {condition {"autolaunch" {type "Autolaunch"}}}
//           {commands {"win mission" {type "Win mission"} {properties {type "win"}}}}
//       }
//       {trigger "later" {off true} {condition} {commands}}
//   }
// State form (a saved game's running triggers, in the same order):
//   {"helper/triggers"
//       {trigger "start" {on true} {completed false} {stack {at 1} {waiting} {data {due 5016}}}}
//   }
// A trigger name twice, a state naming a trigger the mission lacks, an unknown item, a bad page or
// a saved stack past its commands are EFormat errors naming the file, line and column: the load
// is refused and play goes on with the scene as it was.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Extender.h"
#include "engine/scene/Trigger.h"

namespace xHelper {

class eTriggers : public xScene::eExtenderDDA {
public:
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    int StorePlace() const override { return xScene::PLACE_MISSION | xScene::PLACE_STATE; }
    // The triggers of the current scene, or null.
    static eTriggers* Get();

    int Count() const { return static_cast<int>(m_triggers.size()); }
    eTrigger* Trigger(int index) const;
    const string& Item_Name(int index) const;
    // The index of the trigger of that name (exact), or -1.
    int Item_Find(std::string_view name) const;
    // The names in mission order (pick lists).
    std::vector<string> Names() const;
    // A new trigger at the end; null for an empty or taken name.
    eTrigger* Add(const string& name);
    bool Delete(int index);
    // Turns a trigger on or off; turning it on clears its completed flag. A running trigger
    // turned off runs its commands to their end. False out of range.
    bool Turn(int index, bool on);

    // The trigger machine's step (game mode only).
    void Quant(unsigned step) override;
    void Destroy() override;
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;

private:
    std::vector<std::unique_ptr<eTrigger>> m_triggers;
    std::vector<std::unique_ptr<eTrigger>> m_deleted;  // deleted during the machine's step
    bool m_inQuant = false;
};

}  // namespace xHelper
