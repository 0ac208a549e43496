#pragma once
// Filtering and naming entities for the editors' choice lists: a selector asks its checkers
// whether an entity belongs on the list and names its entry through a name modifier, which can
// also turn an entry back into the entity.
//
//     Utility::EntityNameWithIDModifier withId;       // "hut-1f" for hut 31
//     Utility::EntitiesSelectorTraits selector;
//     selector.modifier = &withId;
//     Utility::EntityVector::AddUnique(selector.checkers, &needsName);
//     Utility::GetSceneEntities(items, &selector, xDda::GIR_SHOW);
//     eSoftLink<xEntity::eEntity> hut = selector.Find("hut-1f");
#include <vector>

#include "engine/core/SoftLink.h"
#include "engine/core/String.h"

namespace xEntity {
class eEntity;
}

namespace Utility {

using EntityLink = eSoftLink<xEntity::eEntity>;

// Accepts an entity for a list; the base accepts any link that holds an entity.
class EntityChecker {
public:
    virtual ~EntityChecker() = default;
    virtual bool Check(const EntityLink& entity) const;
};

// Names an entity's list entry and finds the entity an entry names.
class EntityNameModifier {
public:
    virtual ~EntityNameModifier() = default;
    virtual string Name(const xEntity::eEntity* entity) const = 0;
    // Empty when the entry names no live entity.
    virtual EntityLink Find(const string& entry) const = 0;
    // The 16-bit object id of the entity the entry names; 0 when it names none.
    unsigned short EntityId(const string& entry) const;
};

// "<name>-<id in lower-case hexadecimal>": hut 31 is "hut-1f".
class EntityNameWithIDModifier : public EntityNameModifier {
public:
    string Name(const xEntity::eEntity* entity) const override;
    EntityLink Find(const string& entry) const override;
};

// Checkers (not owned; an empty list accepts everything, even an empty link) and an optional
// name modifier.
class EntitiesSelectorTraits : public EntityNameModifier, public EntityChecker {
public:
    std::vector<const EntityChecker*> checkers;
    const EntityNameModifier* modifier = nullptr;

    bool Check(const EntityLink& entity) const override;
    // The modifier's name, else the entity's plain name.
    string Name(const xEntity::eEntity* entity) const override;
    // The modifier's find, else an empty link.
    EntityLink Find(const string& entry) const override;
};

namespace EntityVector {
// Appends the checker unless the list holds it already.
void AddUnique(std::vector<const EntityChecker*>& checkers, const EntityChecker* checker);
}  // namespace EntityVector

}  // namespace Utility

namespace Game {

// The 16-bit object id of a "<name>-<hex id>" entry: the text after the last "-" (the whole entry
// without one) read as hexadecimal; 0 for an empty entry or one that is no hexadecimal number.
unsigned short ParseObjectIdFromName(const string& entry);

}  // namespace Game
