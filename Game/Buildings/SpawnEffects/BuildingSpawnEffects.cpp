/*
 * Owns a scene's spawn effects, made from the registry, and passes them the two building events,
 * the scene quant and their saved blocks. Init comes first, since it creates the effects and
 * subscribes to the events; Destroy undoes both. Events about another world's entities are
 * dropped, and the rest reach the effects in registry order. Loading matches blocks by name, so
 * their order in the save does not matter.
 */
#include "Game/Buildings/SpawnEffects/BuildingSpawnEffects.h"

#include <cctype>
#include <string>
#include <string_view>

#include "Game/Buildings/BuildGround.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

// An effect's block in a save: its name in lower case (as the reader gives block names back).
std::string SavedKey(const BuildingSpawnEffect& effect) {
    std::string key = effect.Name();
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF. "EntityPreparer" becomes "entitypreparer".
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

BuildingSpawnEffects* BuildingSpawnEffects::Get() { return Utility::FindSceneExtender<BuildingSpawnEffects>(); }

BuildingSpawnEffects::~BuildingSpawnEffects() = default;

const xScene::eExtender::eIR_Info& BuildingSpawnEffects::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<BuildingSpawnEffects>();
}

void BuildingSpawnEffects::Init() {
    // Remembered so that HandleEvent can tell this scene's entities from those of another world.
    m_world = xScene::eScene::the ? &xScene::eScene::the->World() : nullptr;
    // Clearing first keeps a repeated Init from doubling the effects, which would handle each
    // event twice.
    m_effects.clear();
    m_effects.reserve(RESERVE);
    for (const BuildingSpawnEffect::Entry& entry : BuildingSpawnEffect::Registry())
        if (std::unique_ptr<BuildingSpawnEffect> effect = entry.factory()) m_effects.push_back(std::move(effect));
    SetHandler(BuildGround::EV_GROUND_SHAPED, true);
    SetHandler(Building::EV_SPAWN_FINISHED, true);
}

void BuildingSpawnEffects::Destroy() {
    m_effects.clear();
    SetHandler(BuildGround::EV_GROUND_SHAPED, false);
    SetHandler(Building::EV_SPAWN_FINISHED, false);
}

void BuildingSpawnEffects::Quant(unsigned) {
    for (const auto& effect : m_effects) effect->Quant();
}

void BuildingSpawnEffects::HandleEvent(const eEvent& event) {
    if (event.Id() == BuildGround::EV_GROUND_SHAPED) {
        const auto* data = event.DataAs<xEntity::eEntityEventData>();
        xEntity::eEntity* dummy = data ? data->Entity() : nullptr;
        if (dummy && dummy->World() != m_world) return;
        for (const auto& effect : m_effects) effect->OnGroundPrepared(dummy);
    } else if (event.Id() == Building::EV_SPAWN_FINISHED) {
        const auto* data = event.DataAs<BuildingEventData>();
        xEntity::eEntity* building = data && data->building ? data->building->Owner() : nullptr;
        // A null building passes this test and still reaches the effects, so OnBuildingPlaced must
        // cope with null; FindBuildArea does, reporting it with an empty name.
        if (building && building->World() != m_world) return;
        for (const auto& effect : m_effects) effect->OnBuildingPlaced(building);
    }
}

void BuildingSpawnEffects::StoreTo(xIo::xSdl::eWriter& writer, int) {
    for (const auto& effect : m_effects) {
        if (!effect->Saved()) continue;
        // The block is written even when the effect stores nothing in it, so an idle effect's Load
        // still runs and can tell this save from one without the block.
        writer.begb(SavedKey(*effect));
        effect->Store(writer);
        writer.endbl();
    }
}

void BuildingSpawnEffects::LoadFrom(xIo::xSdl::eReader& reader, int) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        Utility::SdlBlockCursor cursor(it);
        for (const auto& effect : m_effects) {
            if (effect->Saved() && cursor.Accept(SavedKey(*effect))) {
                effect->Load(reader);
                // Leaves the lambda for this item only; the block has been read, so no further
                // effect may try to accept it.
                return;
            }
        }
    });
}

// Compares the text exactly, case included: "WoodCutter" is found, "woodcutter" is not, unlike the
// lower-case keys of a save. The name must not be null. The effect stays owned here, so the
// pointer dangles after the next Init or Destroy.
BuildingSpawnEffect* BuildingSpawnEffects::Find(const char* name) const {
    for (const auto& effect : m_effects)
        if (std::string_view(effect->Name()) == name) return effect.get();
    return nullptr;
}

}  // namespace Game
