/*
 * Translates between generated control names and "~" names, which do not hold an item's number.
 * One direction replaces a name by its item's first texture, the other looks up the controls
 * behind a texture or a group; both ask the shared control group manager.
 */
#include "Game/gui/dynamic/ControlNames.h"

#include <algorithm>

#include "Game/gui/dynamic/ControlGroupManager.h"

namespace GUI::Dynamic {

void ToStableName(std::string& name) {
    // A name that no item answers to is left unchanged.
    if (const Appearance* first = ControlGroupManager::Instance().FindItemByControlName(name)) name = "~" + first->texture;
}

void ToStableNames(std::vector<std::string>& names) {
    for (std::string& name : names) ToStableName(name);
}

void ExpandName(const std::string& name, std::vector<std::string>& out) {
    if (name.empty()) return;
    if (name[0] == '~')
        ControlGroupManager::Instance().CollectControlsByTexture(name.substr(1), out);
    else
        out.push_back(name);
}

void ExpandControlName(const std::string& name, std::vector<std::string>& out) {
    if (name.empty() || name[0] != '~') {
        ExpandName(name, out);
        return;
    }
    // The group id is tried before the texture, so "~build" means the controls of group "build"
    // whenever that group exists.
    const ControlGroup* group = ControlGroupManager::Instance().FindGroup(name.substr(1));
    if (!group) {
        ExpandName(name, out);
        return;
    }
    for (const auto& item : group->Items()) {
        const BaseComponent* control = item->GetControl();
        // Items have no control until their group is first shown.
        if (!control || item->IsDummy()) continue;
        if (std::find(out.begin(), out.end(), control->GetName()) == out.end()) out.push_back(control->GetName());
    }
}

void CollectControlNamesByClass(const std::string& className, std::vector<std::string>& out, bool stable) {
    const std::size_t before = out.size();
    ControlGroupManager::Instance().CollectControlNamesByClass(className, out);
    if (stable && out.size() > before) ToStableNames(out);
}

}  // namespace GUI::Dynamic
