#include "Game/gui/dynamic/ControlNames.h"

#include "Game/gui/dynamic/ControlGroupManager.h"

namespace GUI::Dynamic {

void ToStableName(std::string& name) {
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

void CollectControlNamesByClass(const std::string& className, std::vector<std::string>& out, bool stable) {
    const std::size_t before = out.size();
    ControlGroupManager::Instance().CollectControlNamesByClass(className, out);
    if (stable && out.size() > before) ToStableNames(out);
}

}  // namespace GUI::Dynamic
