/*
 * Walks all of the engine's raw definitions on each request and appends to the caller's list those
 * whose folder passes a rule. The entry points differ in that rule and in whether they take a
 * selector; one shared walk cuts the folder into parts, applies the rule and picks the name to
 * add. Items already in the list stay, and repeated names are not removed.
 */
#include "Game/Utility/RawEntitiesInFolder.h"

#include <functional>
#include <vector>

#include "Game/Utility/EntitySelectors.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/io/NameItem.h"

namespace Utility {

namespace {

// The views point into the text behind folder, so that text must outlive the result.
// "/buildings/house/" gives buildings and house: the empty pieces before the first and after the
// last slash are dropped.
std::vector<std::string_view> Parts(std::string_view folder) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= folder.size()) {
        const size_t slash = folder.find('/', start);
        const size_t end = slash == std::string_view::npos ? folder.size() : slash;
        if (end > start) parts.push_back(folder.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Adds every definition whose folder the rule takes, named as the selector says.
void AddTypes(xDda::eBrowseItems& items, const EntitiesSelectorTraits* selector,
              const std::function<bool(const std::string& folder, const std::vector<std::string_view>& parts)>& listed) {
    for (const auto& [id, desc] : xEntity::xRaw::Descs()) {
        const std::string folder = xIo::GetItem(desc.resource, xIo::IO_FOLDER);
        if (!listed(folder, Parts(folder))) continue;
        const std::string type = xIo::GetItem(desc.resource, xIo::IO_NAME);
        if (!selector) {
            items.push_back(type);
            continue;
        }
        // The prototype is asked for only when a selector is given and the folder has passed.
        xEntity::eEntity* prototype = id.Entity();
        if (selector->Check(EntityLink(prototype))) items.push_back(selector->Name(prototype));
    }
}

}  // namespace

void GetRawEntitiesInFolder(xDda::eBrowseItems& items, const EntitiesSelectorTraits* selector, std::string_view text) {
    AddTypes(items, selector, [text](const std::string& folder, const std::vector<std::string_view>& parts) {
        // The text may match inside a part: "unit" takes "/entity/units/heroes/".
        return parts.size() >= 2 && (parts[0] == text || folder.find(text) != std::string::npos);
    });
}

void GetRawBuildingsInFolder(xDda::eBrowseItems& items, const EntitiesSelectorTraits* selector) {
    AddTypes(items, selector, [](const std::string&, const std::vector<std::string_view>& parts) {
        return parts.size() == 3 && parts[0] == "buildings";
    });
}

void GetRawBuildingTypes(xDda::eBrowseItems& items) {
    AddTypes(items, nullptr, [](const std::string&, const std::vector<std::string_view>& parts) {
        return parts.size() >= 3 && parts[0] == "buildings";
    });
}

}  // namespace Utility
