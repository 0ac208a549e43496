/*
 * Normalises definition names into ids and resolves an id to its resource name or prototype
 * entity; an unknown id gives an empty string or null.
 */
#include "engine/entity/RawId.h"

#include "engine/entity/Definition.h"
#include "engine/entity/Definitions.h"

namespace xEntity::xRaw {

eId::eId(std::string_view name) {
    m_text.reserve(name.size());
    // Only ASCII letters are lowered, so Props\Barrel becomes props/barrel; other bytes pass
    // through unchanged.
    for (char c : name) {
        if (c == '\\') c = '/';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        m_text.push_back(c);
    }
}

const eId& eId::Empty() {
    static const eId empty;
    return empty;
}

string eId::ResourceName() const {
    const auto descs = Descs();
    auto it = descs.find(*this);
    return it == descs.end() ? string() : it->second.resource;
}

eEntity* eId::Entity() const {
    const eDefinition* definition = Definition(*this);
    return definition ? definition->Prototype() : nullptr;
}

}  // namespace xEntity::xRaw
