/*
 * Creates, compares, saves, loads and copies lists of perk instances. All of it rests on
 * PerkInstanceState: SaveList writes only the values that differ from the default state, and
 * LoadList starts from an instance's present state and overwrites the saved keys. New instances
 * come from MakePerkInstance, which gives them the caller's callback.
 */
#include "Game/RPG/PerkList.h"

#include <cmath>
#include <string>

#include "Game/RPG/PerkDescription.h"
#include "Game/RPG/PerkInstance.h"
#include "Game/RPG/PerksStorage.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {
constexpr float kPerkListTimeEpsilon = 0.00001f;
}

// Without a storage the instance is built directly on the description found by name.
std::unique_ptr<PerkInstance> MakePerkInstance(const eTag& name, PerkInstanceCallback* callback) {
    if (const PerksStorage* storage = PerksStorage::Get())
        return std::unique_ptr<PerkInstance>(storage->CreateInstance(name, callback));
    return std::make_unique<PerkInstance>(&PerksStorage::DescriptionOf(name), callback);
}

bool ListDiffers(const PerkList& list, const PerkList& prototype) {
    if (list.size() != prototype.size()) return true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->GetDescription().name != prototype[i]->GetDescription().name) return true;
        // The list's instance is compared with its own defaults, not with the prototype's state.
        // Running timers count: a life time of 10 with 9 seconds left already makes the lists
        // differ.
        if (!list[i]->GetState().Equals(list[i]->GetDefaultState())) return true;
    }
    return false;
}

void SaveList(xIo::xSdl::eWriter& writer, const PerkList& list) {
    using xIo::xSdl::endl;
    for (const auto& instance : list) {
        const PerkInstanceState state = instance->GetState();
        // A block is matched to its perk by name on loading, so a nameless instance is left out.
        if (state.name.empty()) continue;
        const PerkInstanceState fresh = instance->GetDefaultState();
        writer.begb("perkinstance") << state.name.str() << endl;
        if (state.mask != fresh.mask) writer["mask"] << static_cast<unsigned int>(state.mask) << endl;
        // A timer that was stopped is written as -1, which SetState reads as an order to stop it.
        if (std::fabs(state.remove - fresh.remove) > kPerkListTimeEpsilon) writer["remove"] << state.remove << endl;
        if (std::fabs(state.reactivate - fresh.reactivate) > kPerkListTimeEpsilon)
            writer["reactivate"] << state.reactivate << endl;
        writer.endbl();
    }
}

void LoadList(xIo::xSdl::eReader& reader, PerkList& list, PerkInstanceCallback* callback) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "perkinstance") return;
        item.consumed = 1;
        item.reader.ListItem();
        std::string text;
        item.reader >> text;
        const eTag name(text);
        PerkInstance* instance = nullptr;
        // The search runs to the end, so among several instances of one perk the last is updated.
        for (const auto& listed : list)
            if (listed->GetDescription().name == name) instance = listed.get();
        std::unique_ptr<PerkInstance> made;
        if (!instance) {
            made = MakePerkInstance(name, callback);
            instance = made.get();
        }
        // A new instance gives its fresh state here, so keys SaveList left out get their default
        // values. An instance already listed keeps its present values for them.
        PerkInstanceState state = instance->GetState();
        item.reader.Walk([&](xIo::xSdl::eReaderIterator& key) {
            if (!key.Named()) return;
            // Unknown keys are marked as consumed too, though only the three below have an effect.
            key.consumed = 1;
            if (key.Token() == "mask") {
                unsigned int mask = 0;
                key.reader >> mask;
                state.mask = mask;
            } else if (key.Token() == "remove") {
                key.reader >> state.remove;
            } else if (key.Token() == "reactivate") {
                key.reader >> state.reactivate;
            }
        });
        instance->SetState(state);
        // Only a newly made instance is appended, after its state is set; a listed one was changed
        // in place.
        if (made) list.push_back(std::move(made));
    });
}

void CloneList(const PerkList& prototype, PerkInstanceCallback* callback, PerkList& list, bool useDefaultStates) {
    list.reserve(list.size() + prototype.size());
    for (const auto& source : prototype) {
        // With default states the copies start with full timers and mask; otherwise they take over
        // the source's time left and disabled effects.
        const PerkInstanceState state = useDefaultStates ? source->GetDefaultState() : source->GetState();
        auto instance = MakePerkInstance(source->GetDescription().name, callback);
        instance->SetState(state);
        list.push_back(std::move(instance));
    }
}

}  // namespace Game
