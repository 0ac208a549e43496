/*
 * Owns the mission's triggers in a vector and steps them once per quant while the scene is in game
 * mode. Outside callers work mostly by index, so a deletion moves the later indexes down by one.
 * Quant walks a snapshot of pointers, and a Delete reached from inside it hands the object to
 * m_deleted, which keeps it alive until the walk ends. LoadFrom and StoreTo handle two forms: the
 * mission form rebuilds the list, while the state form changes triggers already in it, so the
 * mission has to be loaded first.
 */
#include "engine/scene/Triggers.h"

#include <algorithm>
#include <set>

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace xHelper {

xScene::eExtender::eIR_Info eTriggers::static_info;

eTriggers* eTriggers::Get() { return SE_Get<eTriggers>(static_info); }

eTrigger* eTriggers::Trigger(int index) const {
    return index >= 0 && index < Count() ? m_triggers[static_cast<std::size_t>(index)].get() : nullptr;
}

const string& eTriggers::Item_Name(int index) const {
    static const string none;
    const eTrigger* trigger = Trigger(index);
    return trigger ? trigger->Name() : none;
}

int eTriggers::Item_Find(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (m_triggers[static_cast<std::size_t>(i)]->Name() == name) return i;
    return -1;
}

std::vector<string> eTriggers::Names() const {
    std::vector<string> names;
    for (const auto& trigger : m_triggers) names.push_back(trigger->Name());
    return names;
}

eTrigger* eTriggers::Add(const string& name) {
    // Item_Find returns the first match, so names must stay unique. The vector holds unique_ptrs,
    // so the returned pointer survives later growth.
    if (name.empty() || Item_Find(name) >= 0) return nullptr;
    m_triggers.push_back(std::make_unique<eTrigger>(name));
    return m_triggers.back().get();
}

bool eTriggers::Delete(int index) {
    if (!Trigger(index)) return false;
    // A trigger deleted by a command of the machine's step may be the one running it: it is gone
    // from the list at once and freed when the step is over.
    if (m_inQuant) m_deleted.push_back(std::move(m_triggers[static_cast<std::size_t>(index)]));
    // During a step the slot is already null after the move, so erasing it frees nothing; outside
    // a step the trigger is destroyed here.
    m_triggers.erase(m_triggers.begin() + index);
    return true;
}

bool eTriggers::Turn(int index, bool on) {
    eTrigger* trigger = Trigger(index);
    if (!trigger) return false;
    trigger->SetOn(on);
    if (on) trigger->On(false);
    return true;
}

void eTriggers::Quant(unsigned) {
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene || !scene->GameMode()) return;
    // Commands may add or delete triggers meanwhile: the triggers there now are visited, those
    // deleted before their turn are passed over, those added wait for the next quant.
    std::vector<eTrigger*> visit;
    for (const auto& trigger : m_triggers) visit.push_back(trigger.get());
    m_inQuant = true;
    for (eTrigger* trigger : visit) {
        // Objects held in m_deleted keep their addresses, so a trigger added in the same step
        // cannot be mistaken for a deleted one.
        const bool deleted = std::any_of(m_deleted.begin(), m_deleted.end(), [&](const auto& d) { return d.get() == trigger; });
        if (!deleted) trigger->Quant();
    }
    m_inQuant = false;
    m_deleted.clear();
}

void eTriggers::Destroy() {
    // The triggers stay listed; only their running stacks and compiled form are given up.
    for (auto& trigger : m_triggers) trigger->Recompile();
}

void eTriggers::LoadFrom(xIo::xSdl::eReader& reader, int place) {
    if (place == xScene::PLACE_STATE) {
        // Triggers that the saved state does not mention are left as they are.
        std::set<string> seen;
        while (!reader.End()) {
            if (reader.PeekBlockName() != "trigger") reader.Fail("a saved trigger {trigger \"<name>\" ...} expected");
            reader.EnterBlock();
            reader.ListItem();
            const string name = reader.GetString();
            eTrigger* trigger = Trigger(Item_Find(name));
            if (!trigger) reader.Fail("saved trigger \"" + name + "\": the mission has no such trigger");
            if (!seen.insert(name).second) reader.Fail("saved trigger \"" + name + "\" is there twice");
            trigger->LoadState(reader);
            reader.endb();
        }
        return;
    }
    // Filled aside and moved in at the end, so a failure on the way leaves m_triggers untouched.
    // That move frees the old triggers, and pointers to them die with it.
    std::vector<std::unique_ptr<eTrigger>> triggers;
    std::set<string> names;
    while (!reader.End()) {
        if (reader.PeekBlockName() != "trigger") reader.Fail("a trigger {trigger \"<name>\" ...} expected");
        reader.EnterBlock();
        reader.ListItem();
        const string name = reader.GetString();
        if (name.empty() || !names.insert(name).second) reader.Fail("trigger \"" + name + "\" is empty or there twice");
        auto trigger = std::make_unique<eTrigger>(name);
        trigger->LoadMission(reader);
        triggers.push_back(std::move(trigger));
        reader.endb();
    }
    m_triggers = std::move(triggers);
}

void eTriggers::StoreTo(xIo::xSdl::eWriter& writer, int place) {
    for (const auto& trigger : m_triggers) {
        writer.begb("trigger") << trigger->Name();
        // Compared for equality, not as a mask: any other place value writes the mission form.
        if (place == xScene::PLACE_STATE)
            trigger->StoreState(writer);
        else
            trigger->StoreMission(writer);
        writer.endbl();
    }
}

}  // namespace xHelper
