#include "Game/VisualPatches/VisualPatchesManager.h"

#include <map>
#include <vector>

#include "Game/Buildings/BuildAreaStorage.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingPiece.h"
#include "Game/Buildings/GroundDummy.h"
#include "Game/Buildings/LevelSuffix.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Units/FXAttachment.h"
#include "Game/Units/ItemsAttachment.h"
#include "Game/VisualPatches/ModelEventData.h"
#include "Game/VisualPatches/VisualPatchesDB.h"
#include "Game/animation/AnimationsFSM.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Opacity.h"
#include "engine/entity/Placer.h"
#include "engine/entity/Zones.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

namespace {

constexpr float DUMMY_DISTANCE_SQ = 0.01f;
constexpr const char* SCAFFOLD = "scaffold";

// A new extender of the source's name, made an instance of it, joins the entity (null when it
// cannot be made or its slot is held).
xEntity::eExtender* AddInstanceOf(xEntity::eEntity* entity, const xEntity::eExtender* source) {
    xEntity::eExtender* copy = xEntity::CreateExtender(source->ExtenderName());
    if (!copy) return nullptr;
    copy->MakeInstance(source, 0);
    return entity->ExtenderAdd(copy);
}

// The entity's extender of that name goes; when the model has one, the entity gets a new one made
// an instance of the model's.
xEntity::eExtender* ReplaceExtender(xEntity::eEntity* entity, const xEntity::eEntity* model, std::string_view name) {
    if (!entity) return nullptr;
    if (xEntity::eExtender* old = entity->Extenders().Find(name)) entity->ExtenderDelete(old);
    const xEntity::eExtender* source = model ? model->Extenders().Find(name) : nullptr;
    return source ? AddInstanceOf(entity, source) : nullptr;
}

// The pieces the entity's placer put there go with the placer; the model's placer, when it has one,
// puts its own.
void ReplacePlacer(xEntity::eEntity* entity, const xEntity::eEntity* model) {
    if (!entity || !model) return;
    if (xEntity::xLinkage::ePlacer* placer = xEntity::Placer(entity)) {
        placer->DestroyPlaced();
        entity->ExtenderDelete(placer);
    }
    if (const xEntity::xLinkage::ePlacer* source = xEntity::Placer(model)) AddInstanceOf(entity, source);
}

void ReplaceAnimations(xEntity::eEntity* entity, const xEntity::eEntity* model) {
    if (!entity) return;
    if (Animation::AnimationsFSM* fsm = Animation::GetAnimationsFSM(entity)) entity->ExtenderDelete(fsm);
    if (const Animation::AnimationsFSM* source = model ? Animation::GetAnimationsFSM(model) : nullptr) AddInstanceOf(entity, source);
}

// The ground dummy the building left where it stands.
xEntity::eEntity* FindGroundDummy(const xEntity::eEntity* building) {
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene) return nullptr;
    const xEntity::xRaw::eId dummy(GROUND_DUMMY);
    for (int i = 0; i < scene->EntityCount(); ++i) {
        xEntity::eEntity* entity = scene->Entity(i);
        if (entity && entity->RawId() == dummy && (entity->Position() - building->Position()).SqrLength() <= DUMMY_DISTANCE_SQ)
            return entity;
    }
    return nullptr;
}

// A definition's building is replaced too: the entities made from the patched definition later
// (and those of a saved game, made from it before their state is read) carry the model's building,
// in the same place among their extenders as a building the patch replaced.
void ReplaceBuilding(xEntity::eEntity* entity, const xEntity::eEntity* model) {
    Building* building = Building::FromEntity(entity);
    if (!building) return;
    if (!entity->Raw()) {
        // The new model's building leaves its own stamp and ground dummy when it joins.
        if (xEntity::eEntity* stamp = building->StampEntity()) xEntity::Delete(stamp);
        if (xEntity::eEntity* dummy = FindGroundDummy(entity)) {
            eEvent(VisualPatchesManager::EV_DUMMY_DELETING, new xEntity::eEntityEventData(dummy)).Send();
            xEntity::Delete(dummy);
        }
    }
    entity->ExtenderDelete(building);
    if (const Building* source = Building::FromEntity(model))
        if (auto* made = dynamic_cast<Building*>(AddInstanceOf(entity, source))) made->HideStaticPieces(true);
}

// Scaffolds of the entity take the opacity the model's scaffolds of their level have (0 where the
// model has none of that level).
void CopyScaffoldOpacity(xEntity::eEntity* entity, const xEntity::eEntity* model) {
    std::map<int, float> opacity;
    if (const xEntity::xLinkage::ePlacer* placer = model ? xEntity::Placer(model) : nullptr)
        for (xEntity::eEntity* piece : placer->PlacedEntities())
            if (piece && xEntity::Name(piece).find(SCAFFOLD) != std::string::npos)
                opacity[ParseLevelSuffix(xEntity::Name(piece))] = xEntity::xOpacity::Get(piece);
    const xEntity::xLinkage::ePlacer* placer = entity ? xEntity::Placer(entity) : nullptr;
    if (!placer) return;
    for (xEntity::eEntity* piece : placer->PlacedEntities()) {
        if (!piece || xEntity::Name(piece).find(SCAFFOLD) == std::string::npos) continue;
        const auto found = opacity.find(ParseLevelSuffix(xEntity::Name(piece)));
        // The piece's own fading holds its opacity.
        const void* key = BuildingPiece::FromEntity(piece) ? static_cast<const void*>(BuildingPiece::FromEntity(piece)) : piece;
        xEntity::xOpacity::Get(key, piece) = found == opacity.end() ? 0.0f : found->second;
    }
}

// The building's pieces and state follow a health set to 1 and back: what it had is kept.
void RefreshHealth(xEntity::eEntity* entity) {
    Health* health = entity && !entity->Raw() ? FindExtender<Health>(entity) : nullptr;
    if (!health) return;
    const Utility::ValueBounds<float> kept = health->GetBounds();
    health->SetValue(1.0f);
    xEntity::NC_Quant::Send(entity);
    health->SetBounds(kept);
    xEntity::NC_Quant::Send(entity);
}

// The patches the level takes, copied from the data base: none in multiplayer (patches change what
// every peer would have to draw alike), in a scene without a level name, or without a data base.
std::vector<VisualPatch> LevelPatches() {
    const xScene::eScene* scene = xScene::eScene::the;
    const VisualPatchesDB* db = VisualPatchesDB::Instance();
    if (!scene || scene->LevelName().empty() || Multiplayer::Initialized() || !db) return {};
    return std::vector<VisualPatch>(db->GetPatches().begin(), db->GetPatches().end());
}

bool HasModel(const xEntity::eEntity* entity, const xEntity::xRaw::eId& model) { return entity && entity->ModelId() == model; }

}  // namespace

VisualPatchesManager::VisualPatchesManager() { SetHandler(xScene::EV_LEVEL_LOADED, true); }

VisualPatchesManager::~VisualPatchesManager() = default;

const xScene::eExtender::eIR_Info& VisualPatchesManager::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<VisualPatchesManager>();
}

void VisualPatchesManager::Init() {
    // A saved game's entities are made from their definitions and then read what the save holds of
    // them: the definitions take their models before any is made, so that a patched entity comes
    // back with the extenders its state was saved from.
    if (!xScene::RestoringSavedGame()) return;
    for (const VisualPatch& patch : LevelPatches())
        for (const VisualPatchEntity& replacement : patch.entities) {
            const xEntity::xRaw::eId model(replacement.new_mesh);
            xEntity::eEntity* definition = xEntity::xRaw::eId(replacement.raw).Entity();
            if (definition && !HasModel(definition, model)) ReplaceSkeleton(definition, model);
        }
}

void VisualPatchesManager::HandleEvent(const eEvent& event) {
    eEventable::HandleEvent(event);
    if (event.Id() != xScene::EV_LEVEL_LOADED) return;
    // A restored game's patched entities are as the save left them (their pieces, ground dummy and
    // building state, under the ids and draws the save goes on from): the patch passes them over.
    const bool keepPatched = xScene::RestoringSavedGame();
    for (const VisualPatch& patch : LevelPatches()) ApplyPatch(patch, keepPatched);
}

void VisualPatchesManager::ApplyPatch(const VisualPatch& patch, bool keepPatched) {
    for (const VisualPatchEntity& replacement : patch.entities) {
        const xEntity::xRaw::eId raw(replacement.raw);
        const xEntity::xRaw::eId model(replacement.new_mesh);
        xEntity::eEntity* definition = raw.Entity();
        if (!(keepPatched && HasModel(definition, model))) ReplaceSkeleton(definition, model);
        const xScene::eScene* scene = xScene::eScene::the;
        if (!scene) continue;
        // Entities the replacement spawns (pieces) join the list behind: the length is read again.
        for (int i = 0; i < scene->EntityCount(); ++i) {
            xEntity::eEntity* entity = scene->Entity(i);
            if (entity && entity->RawId() == raw && !(keepPatched && HasModel(entity, model))) ReplaceSkeleton(entity, model);
        }
    }
}

void VisualPatchesManager::ReplaceSkeleton(xEntity::eEntity* entity, const xEntity::xRaw::eId& model) {
    xEntity::eEntity* source = model.Entity();
    eEvent(EV_MODEL_CHANGING, new ModelEventData(entity, model)).Send();
    if (xScene::eScene::the && xScene::eScene::the->InsideQuant())
        xConsole::eWriter() << "VisualPatchesManager::ReplaceSkeleton inside quant " << xConsole::endl;
    ReplacePlacer(entity, source);
    if (entity && source && source->Skeleton()) entity->Skeleton(source->Skeleton()->Clone(entity), model);
    ReplaceExtender(entity, source, ItemsAttachment::NAME);
    ReplaceExtender(entity, source, FXAttachment::NAME);
    ReplaceAnimations(entity, source);
    // The placer is the engine's "structure": made again from the model, its state is the model's.
    ReplacePlacer(entity, source);
    ReplaceBuilding(entity, source);
    ReplaceExtender(entity, source, "zones");
    if (xEntity::eZones* zones = entity ? xEntity::Zones(entity) : nullptr) zones->SetupStructure();
    ReplaceExtender(entity, source, BuildAreaStorage::NAME);
    if (entity && !entity->Raw()) {
        entity->Spawn();
        xEntity::NC_Quant::Send(entity);
    }
    CopyScaffoldOpacity(entity, source);
    RefreshHealth(entity);
    eEvent(EV_MODEL_CHANGED, new ModelEventData(entity, model)).Send();
}

}  // namespace Game
