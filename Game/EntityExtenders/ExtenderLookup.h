#pragma once
// Finding an entity's extender of a class: an index into the entity's table at the class's slot
// index, so extenders are looked up on every use and only soft links are kept across frames.
//
// Where a definition must carry the extender, the getter requires it:
//
//     Game::Health* GetHealthExtender(const xEntity::eEntity* entity) {
//         return Game::RequireExtender<Game::Health>(entity, "EntityExtenders/Health", 95,
//                                                    Game::MissingExtenderText("Health"));
//     }
//
// A missing one is an error of the definition: it is reported through xDebug::Error with the
// source and line given, as "<entity> - Cannot find 'Health' extender. Check '.def' file for
// errors: expression failed: extender != NULL", and the operation that needed it is given up by
// throwing EMissingExtender, so a caller never goes on with nothing. The console, user actions and
// the application's frame report what reaches them.
#include <stdexcept>
#include <string_view>

#include "engine/core/String.h"
#include "engine/entity/Entity.h"

namespace Game {

// The entity's extender of class T, or null (null entity, table too short, empty slot, or another
// class in a slot that a family shares).
template <class T>
T* FindExtender(const xEntity::eEntity* entity) {
    return xEntity::Extender<T>(entity);
}

// Whether the entity has an extender in the slot of class T (a class known only by its slot
// index, without a test of its type).
template <class T>
bool HasExtenderSlot(const xEntity::eEntity* entity) {
    return xEntity::ExtenderAt(entity, T::StaticFastId()) != nullptr;
}

// Whether the entity has an extender registered under that name ("home", "building"): for classes
// another area defines, known here only by name.
inline bool HasNamedExtender(const xEntity::eEntity* entity, std::string_view name) {
    return entity && entity->Extenders().Find(name) != nullptr;
}

// A required extender was missing; what() is the text of the report.
class EMissingExtender : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Cannot find '<class>' extender. Check '.def' file for errors"
string MissingExtenderText(std::string_view className);

// Reports "%1% - %2%: expression failed: extender != NULL" (the entity as Utility::EntityToString
// gives it, then `what`) through xDebug::Error(source, line) and answers the text.
string ReportMissingExtenderText(const xEntity::eEntity* entity, std::string_view source, int line, std::string_view what);
// The same report, then EMissingExtender thrown with it.
[[noreturn]] void ReportMissingExtender(const xEntity::eEntity* entity, std::string_view source, int line,
                                        std::string_view what);

// The entity's extender of class T; never null: a missing one is reported and thrown (above).
template <class T>
T* RequireExtender(const xEntity::eEntity* entity, std::string_view source, int line, std::string_view what) {
    if (T* extender = FindExtender<T>(entity)) return extender;
    ReportMissingExtender(entity, source, line, what);
}

// The entity's extender of class T, or null after the report above: for look-ups whose callers go
// on without the extender.
template <class T>
T* FindExtenderOrReport(const xEntity::eEntity* entity, std::string_view source, int line, std::string_view what) {
    if (T* extender = FindExtender<T>(entity)) return extender;
    ReportMissingExtenderText(entity, source, line, what);
    return nullptr;
}

}  // namespace Game
