/*
 * Finds a scene's extenders by a linear name scan or directly by index; an empty slot is skipped
 * by name and returned as null by index.
 */
#include "engine/scene/Extenders.h"

#include <strings.h>

namespace xScene {

eExtender* eExtenders::E_Find(const std::string& name) const {
    for (const auto& item : m_items) {
        if (item && strcasecmp(item->Name(), name.c_str()) == 0) return item.get();
    }
    return nullptr;
}

eExtender* eExtenders::E_Get(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

}  // namespace xScene
