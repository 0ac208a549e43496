/*
 * Decides which entities a choice list offers and converts between an entity and its entry.
 * EntitiesSelectorTraits joins both parts: Check asks the checkers, while Name and Find go to the
 * modifier when there is one. EntityNameWithIDModifier puts the id in hexadecimal after a dash and
 * ParseObjectIdFromName reads it back, so the two must change together.
 */
#include "Game/Utility/EntitySelectors.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/ObjectId.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"

namespace Utility {

bool EntityChecker::Check(const EntityLink& entity) const { return entity.Get() != nullptr; }

unsigned short EntityNameModifier::EntityId(const string& entry) const {
    const xEntity::eEntity* entity = Find(entry).Get();
    // Zero stands for no entity, as it does for an unreadable entry in ParseObjectIdFromName.
    return entity ? entity->ActorId() : 0;
}

string EntityNameWithIDModifier::Name(const xEntity::eEntity* entity) const {
    if (!entity) return {};
    // A 16-bit id needs at most four digits and the terminator; there is no padding, so 26 gives
    // "1a".
    char id[8];
    std::snprintf(id, sizeof id, "%x", static_cast<unsigned>(entity->ActorId()));
    return xEntity::Name(entity) + "-" + id;
}

EntityLink EntityNameWithIDModifier::Find(const string& entry) const {
    return EntityLink(xEntity::Find(eEntityObjectId(Game::ParseObjectIdFromName(entry))));
}

bool EntitiesSelectorTraits::Check(const EntityLink& entity) const {
    // Null checkers are skipped, and an empty list accepts everything, even an empty link.
    return std::all_of(checkers.begin(), checkers.end(), [&](const EntityChecker* c) { return !c || c->Check(entity); });
}

string EntitiesSelectorTraits::Name(const xEntity::eEntity* entity) const {
    if (modifier) return modifier->Name(entity);
    return entity ? xEntity::Name(entity) : string();
}

// Without a modifier Name still gives a text, but that text cannot be turned back into an entity.
EntityLink EntitiesSelectorTraits::Find(const string& entry) const { return modifier ? modifier->Find(entry) : EntityLink(); }

void EntityVector::AddUnique(std::vector<const EntityChecker*>& checkers, const EntityChecker* checker) {
    // Compares addresses, so two separate checkers of the same kind are both kept.
    if (std::find(checkers.begin(), checkers.end(), checker) == checkers.end()) checkers.push_back(checker);
}

}  // namespace Utility

namespace Game {

unsigned short ParseObjectIdFromName(const string& entry) {
    // The last dash counts because a name may hold dashes itself: "tank-a-1f" leaves "1f", which
    // is 31. An entry without a dash is read as digits from its start.
    const size_t dash = entry.rfind('-');
    const string digits = dash == string::npos ? entry : entry.substr(dash + 1);
    unsigned long value = 0;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return 0;
        // Testing after every digit keeps the value from overflowing on long input; "10000" is
        // refused at its fifth digit.
        value = value * 16 + static_cast<unsigned long>(digit);
        // Past 16 bits the entry names no object.
        if (value > 0xFFFF) return 0;
    }
    // An entry ending in a dash has no digits and also gives 0.
    return static_cast<unsigned short>(value);
}

}  // namespace Game
