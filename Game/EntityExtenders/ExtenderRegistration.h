#pragma once
// Registration of the game's extender classes by name, the first half of the extender contract
// every game extender follows (the lookups are in ExtenderLookup.h, saving in PrototypeDiff.h and
// EntityReference.h, the data-definition pages in DDAParams.h).
//
// A class names itself with a constant NAME and is registered from its area's registration
// function, in the order its subsystem gives, never by a static object:
//
//     class EntityClasses : public xEntity::eExtender {
//     public:
//         static constexpr const char* NAME = "entityclasses";
//         static int StaticFastId() { static xEntity::eFastId id; return id.Get(); }
//         int GetFastId() const override { return StaticFastId(); }
//         const char* ExtenderName() const override { return NAME; }
//         ...
//     };
//     Utility::RegisterEntityExtender<Game::EntityClasses>();
//
// Scene extenders answer E_StaticInfo() with Utility::SceneExtenderRecord<T>() and are found with
// SE_Get on that record; properties answer IR_Info() with Utility::PropertyRecord<T>().
#include <cstdint>
#include <new>

#include "engine/entity/Entity.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Property.h"
#include "engine/scene/Extender.h"

namespace Utility {

// Appends the record ({name, factory}) at the end of the engine's entity-extender list; a record
// already there keeps its place.
void RegisterEntityExtender(xEntity::eExtenderEntry& record);

// The registration record of entity extender class T: T::NAME and a factory that makes a default
// T (null when the allocation fails).
template <class T>
xEntity::eExtenderEntry& EntityExtenderRecord() {
    static xEntity::eExtenderEntry record(T::NAME, []() -> xEntity::eExtender* { return new (std::nothrow) T; });
    return record;
}
template <class T>
void RegisterEntityExtender() {
    RegisterEntityExtender(EntityExtenderRecord<T>());
}

// The registration record of scene extender class T (index -1 until registered).
template <class T>
xScene::eExtender::eIR_Info& SceneExtenderRecord() {
    static xScene::eExtender::eIR_Info record;
    return record;
}
// Registers T under T::NAME with the given flag byte (1 in every registration but four).
template <class T>
void RegisterSceneExtender(uint8_t flag = 1) {
    xScene::eExtender::eIR_Info templ;
    templ.name = T::NAME;
    templ.create = []() -> xScene::eExtender* { return new (std::nothrow) T; };
    templ.flag = flag;
    xScene::eExtender::RegisterStaticInfo(SceneExtenderRecord<T>(), templ);
}
// The current scene's instance of T, or null without a scene.
template <class T>
T* FindSceneExtender() {
    return xScene::eExtender::SE_Get<T>(SceneExtenderRecord<T>());
}

// The registration record of property class T.
template <class T>
xEntity::eProperty::eIR_Info& PropertyRecord() {
    static xEntity::eProperty::eIR_Info record;
    return record;
}
template <class T>
void RegisterProperty() {
    xEntity::eProperty::eIR_Info templ;
    templ.name = T::NAME;
    templ.create = []() -> xEntity::eProperty* { return new (std::nothrow) T; };
    xEntity::eProperty::RegisterStaticInfo(PropertyRecord<T>(), templ);
}
// The entity's own instance of property T, or null (null entity, unregistered class, or none).
template <class T>
T* FindProperty(const xEntity::eEntity* entity) {
    const int index = PropertyRecord<T>().index;
    if (!entity || index < 0) return nullptr;
    return dynamic_cast<T*>(entity->Properties().At(index));
}
// The entity's own instance of T, or the class's shared default (T::SharedDefault()) where it has
// none; callers may compare the pointer with the default.
template <class T>
T* GetProperty(const xEntity::eEntity* entity) {
    T* own = FindProperty<T>(entity);
    return own ? own : &T::SharedDefault();
}

}  // namespace Utility
