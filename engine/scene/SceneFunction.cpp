/*
 * Runs what an entity script names: either a registered function object or script text written in
 * place. RunEntityScript tells the two apart and hands names to CallSceneFunction, which creates
 * the function, loads its parameters, calls it and deletes it afterwards. Standard exceptions from
 * either way are reported and go no further, so a bad script does not break off the caller.
 */
#include "engine/scene/SceneFunction.h"

#include "engine/entity/ScriptContext.h"
#include "engine/script/Base.h"
#include "engine/script/Collection.h"
#include "engine/script/Stack.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/dda/Context.h"
#include "engine/dda/Service.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityScript.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Scene.h"

namespace xScene {

eFC_Scene::eCollection& eFC_Scene::Collection() {
    static eCollection collection;
    return collection;
}

void eFC_Scene::Register(xDda::eFunctionInfo& info) { Collection().Append(info); }

// The search goes from the front, so of two records with the same name the earlier one answers.
xDda::eFunctionInfo* eFC_Scene::Find(const string& name) {
    for (xDda::eFunctionInfo& info : Collection()) {
        if (xEntity::SameIgnoringCase(info.name, name)) return &info;
    }
    return nullptr;
}

// A record without a create function gives null just like an unknown name, and CallSceneFunction
// reports both as not registered.
std::unique_ptr<xDda::eFunction> eFC_Scene::Create(const string& name) {
    xDda::eFunctionInfo* info = Find(name);
    return std::unique_ptr<xDda::eFunction>(info && info->create ? info->create() : nullptr);
}

void eFC_Scene::Reset() { Collection().Reset(); }

bool CallSceneFunction(const string& name, const string& parameters, xDda::eValue* result) {
    std::unique_ptr<xDda::eFunction> function = eFC_Scene::Create(name);
    if (!function) {
        xDebug::Error("engine/scene/SceneFunction", __LINE__, "scene function \"" + name + "\" is not registered");
        return false;
    }
    // A function of another base class is still called, only without a scene target. The target is
    // null when no scene is current.
    if (auto* scene = dynamic_cast<eFunctionScene*>(function.get())) scene->Target(eScene::the);
    try {
        if (!parameters.empty()) {
            auto reader = xIo::xSdl::eReader::FromText(parameters, "scene function \"" + name + "\"");
            xDda::xService::Load(*function, reader);
        }
        // The result is taken from this context, so it must exist before the call and until the
        // value is copied.
        xDda::eContext context(nullptr, true);
        function->Call();
        if (result) *result = context.value;
        return true;
    } catch (const std::exception& error) {
        xDebug::Error("engine/scene/SceneFunction", __LINE__, "scene function \"" + name + "\" failed: " + error.what());
        return false;
    }
}

void RunEntityScript(xEntity::eEntity* entity, const xEntity::eEntityScript& script) {
    xEntity::eScriptContext context(entity);
    // Only the first character decides: "{...}" is compiled as text, while "ZQ_Fallen" is looked
    // up by name. The script's separate parameters are used for a name only.
    if (!script.function.starts_with("{")) {
        CallSceneFunction(script.function, script.parameters);
        return;
    }
    // Script text: compiled for this run and run to its end or its first wait (an entity script
    // does not wait on later quanta).
    xScript::eCollection compiled(xScript::StaticBase());
    // `compiled` is declared outside the block and so outlives the stack that runs its code.
    try {
        xScript::eStack stack;
        stack.SetCode(compiled.Compile(script.function, "entity script \"" + script.notification + "\""));
        stack.Step();
    } catch (const std::exception& error) {
        xDebug::Error("engine/scene/SceneFunction", __LINE__, "entity script \"" + script.notification + "\" failed: " + error.what());
    }
}

}  // namespace xScene
