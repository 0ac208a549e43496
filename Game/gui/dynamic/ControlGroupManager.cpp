#include "Game/gui/dynamic/ControlGroupManager.h"

#include <strings.h>

namespace GUI::Dynamic {

ControlItem& ControlGroup::AddItem() {
    m_items.push_back(std::make_unique<ControlItem>());
    return *m_items.back();
}

ControlGroupManager& ControlGroupManager::Instance() {
    static ControlGroupManager manager;
    return manager;
}

ControlGroup& ControlGroupManager::AddGroup(std::unique_ptr<ControlGroup> group) {
    m_groups.push_back(std::move(group));
    return *m_groups.back();
}

const Appearance* ControlGroupManager::FindAppearanceByUserData(const std::string& text) const {
    for (const auto& group : m_groups)
        for (const auto& item : group->Items())
            for (const Appearance& appearance : item->Appearances())
                if (appearance.userdata.size() == text.size() && strcasecmp(appearance.userdata.c_str(), text.c_str()) == 0)
                    return &appearance;
    return nullptr;
}

}  // namespace GUI::Dynamic
