#pragma once
// Scene functions: function objects the scene offers by name to entity scripts (the definition's
// {scripts {on "<notification>" "<function>" {param value} ...}}). The game registers its classes
// ("Spawn", "ZQ_Fallen") in the collection from its registration function; a script call makes the
// function by name, loads its parameters from the script and calls it with the scene as target,
// while the notification is current (xEntity::eNotifyScript::Current, IsValidForDdaCall true).
//
//     static xDda::eFunctionInfo fallen{"ZQ_Fallen", [] () -> xDda::eFunction* { return new eSDF_IF_Fallen; }};
//     xScene::eFC_Scene::Register(fallen);
#include <memory>

#include "engine/core/IntrusiveChain.h"
#include "engine/core/String.h"
#include "engine/dda/Function.h"
#include "engine/dda/Value.h"

namespace xEntity {
class eEntity;
struct eEntityScript;
}  // namespace xEntity

namespace xScene {

class eScene;

class eFunctionScene : public xDda::eFunctionX<eScene> {};

class eFC_Scene {
public:
    using eCollection = eIntrusiveChain<xDda::eFunctionInfo>;
    static eCollection& Collection();
    // Appends a record (a record already there keeps its place).
    static void Register(xDda::eFunctionInfo& info);
    // The record of that name (without regard to case), or null.
    static xDda::eFunctionInfo* Find(const string& name);
    // A new function of that name, or null.
    static std::unique_ptr<xDda::eFunction> Create(const string& name);
    // Tests.
    static void Reset();
};

// Makes the function by name, loads its parameters (a stored page as text) and calls it with the
// current scene as target; the result lands in `result` when given. An unknown name or bad
// parameters are reported (xDebug::Error) and answered false.
bool CallSceneFunction(const string& name, const string& parameters, xDda::eValue* result = nullptr);

// The runner of entity scripts the scene installs (xEntity::SetScriptRunner).
void RunEntityScript(xEntity::eEntity* entity, const xEntity::eEntityScript& script);

}  // namespace xScene
