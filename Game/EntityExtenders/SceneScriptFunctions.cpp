/*
 * Implements two functions that scripts call by name while a notification is being handled: one
 * spawns an entity, the other tests for a fallen tree. Each Call takes its subject from the
 * current notification and leaves its answer in the current context's value.
 * RegisterSceneScriptFunctions ties the script names to factories that make the function objects.
 */
#include "Game/EntityExtenders/SceneScriptFunctions.h"

#include "GUI/GUIUtils/ResourceFolderName.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Tree.h"
#include "engine/dda/Context.h"
#include "engine/dda/Exchange.h"
#include "engine/dda/ValueInfo.h"
#include "engine/entity/EntityValue.h"
#include "engine/entity/NotifyScript.h"
#include "engine/entity/RawId.h"
#include "engine/entity/Spawn.h"

namespace xScene {

void eSDF_Spawn::Parameters() {
    xDda::Exchange("entity", entity, xDda::eValueInfo::WithFlag(1, !entity.empty()));
    xDda::Exchange("effector", effector, xDda::eValueInfo::WithFlag(1, !effector.empty()));
}

void eSDF_Spawn::Call() {
    const xEntity::eNotifyScript* notify = xEntity::eNotifyScript::Current();
    // Without a usable notification the context's value is not written at all, so it keeps what it
    // held.
    if (!notify || !notify->IsValidForDdaCall(0)) return;
    const Vec3 position = notify->GetVec3("position", Vec3::ZERO);
    // Stays null when the name is refused, and the null is still written below as the answer.
    xEntity::eEntity* made = nullptr;
    // A script's type name is the data's: it must not reach outside the repository.
    if (GUI::StaysInResourceRoot(entity))
        made = xEntity::eSpawn(xEntity::xRaw::eId(entity)).Position(position).Spawner(xEntity::eNotifyScript::Entity(), true).Manager(0);
    xEntity::Set(xDda::eContext::current->value, made);
}

void eSDF_IF_Fallen::Call() {
    const xEntity::eNotifyScript* notify = xEntity::eNotifyScript::Current();
    if (!notify || !notify->IsValidForDdaCall(0)) return;
    const xEntity::eEntity* subject = xEntity::eNotifyScript::Entity();
    if (!subject) return;
    const auto* tree = Game::FindExtender<Game::Nature::Tree>(subject);
    // An entity without the Tree extender answers false, while a missing subject returned above
    // without an answer.
    xDda::eContext::current->value.Set(tree != nullptr && tree->Fallen());
}

}  // namespace xScene

namespace Game {

void RegisterSceneScriptFunctions() {
    // Static, so the record handed to Register outlives this function, and a second call passes
    // the same object instead of a new one.
    static xDda::eFunctionInfo spawn{"Spawn", [] { return static_cast<xDda::eFunction*>(new xScene::eSDF_Spawn); }};
    static xDda::eFunctionInfo fallen{"ZQ_Fallen", [] { return static_cast<xDda::eFunction*>(new xScene::eSDF_IF_Fallen); }};
    xScene::eFC_Scene::Register(spawn);
    xScene::eFC_Scene::Register(fallen);
}

}  // namespace Game
