// Linked properties: a component's properties that forward to properties of its children.
#include <set>
#include <utility>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/ComponentLoadFile.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/StringHash.h"

namespace GUI {

// Reads and writes follow links by recursion, so a link that leads back to where it starts would
// recurse until the stack ran out. The walk follows every link of each property (writes go
// through all of them, not only the first).
bool BaseComponent::LinkLeadsBack(int id, const BaseComponent* child, int childId) const {
    using Place = std::pair<const BaseComponent*, int>;
    // The walk starts at the far end of the link, so the link need not be in the map yet. Example:
    // B.2 already links to A.1 and A.1 is to link to B.2. (B, 2) is popped and adds (A, 1), which
    // is popped next and equals the start, so the answer is true.
    std::vector<Place> pending{{child, childId}};
    std::set<Place> seen;
    while (!pending.empty()) {
        const Place place = pending.back();
        pending.pop_back();
        // Tested before m_hasLinks, because this component may be about to get its first link.
        if (place.first == this && place.second == id) return true;
        // A place already seen is not expanded again, so the walk ends even where paths meet or
        // run in a circle that misses the start.
        if (!place.first->m_hasLinks || !seen.insert(place).second) continue;
        const auto range = place.first->m_links.equal_range(place.second);
        // An unbound link has a null child and leads nowhere.
        for (auto entry = range.first; entry != range.second; ++entry)
            if (entry->second.child) pending.emplace_back(entry->second.child, entry->second.childPropertyId);
    }
    return false;
}

void BaseComponent::ReportLinkLoop(int id, const std::string& childName, const std::string& childProperty) const {
    const ErrorContext context = GetErrorContext();
    const std::string& file = ComponentLoadFile::Current();
    GUI_WRITE_ERR(StdLib::FormatString(
        "Link of property %s of component %s to property %s of component %s leads back to itself, not made "
        "(parent '%s', template '%s', root '%s', window '%s', file '%s')",
        PropertyIdTable::Instance().GetName(id).c_str(), m_name.c_str(), childProperty.c_str(), childName.c_str(),
        context.parent.c_str(), context.templateName.c_str(), context.root.c_str(), context.window.c_str(),
        file.empty() ? "n/a" : file.c_str()));
}

int BaseComponent::AddLinkedProperty(const std::string& name, const std::string& childName,
                                     const std::string& childProperty) {
    // The search includes this component, so one of its properties can link to another of its own.
    BaseComponent* child = FindChildByHash(childName);
    if (!child) return -1;
    const int id = GetPropertyId(name);
    const int childId = GetPropertyId(childProperty);
    // The names are kept beside the pointer and id, so that RebindLinks can find the target again
    // after it was unbound or renamed.
    PropertyLink link{child, childId, child->GetName(), PropertyIdTable::Instance().GetName(childId)};

    // Several links may share an id, so the whole range is compared. The comparison is by name: a
    // repeated link adds nothing and still returns the id.
    bool present = false;
    if (m_hasLinks) {
        const auto range = m_links.equal_range(id);
        for (auto entry = range.first; entry != range.second && !present; ++entry)
            present = entry->second.childName == childName && entry->second.childPropertyName == childProperty;
    }
    if (!present) {
        if (LinkLeadsBack(id, child, childId)) {
            ReportLinkLoop(id, link.childName, link.childPropertyName);
            return -1;
        }
        m_links.emplace(id, std::move(link));
        // GetProperty and HasProperty look at links only if both the id's mark and m_hasLinks are
        // set; without either one the new link would be passed over on reads.
        NoteLinkedId(id);
    }
    m_hasLinks = true;
    return id;
}

int BaseComponent::AddLinkedPropertyChecked(const std::string& name, const std::string& childName,
                                            const std::string& childProperty) {
    const BaseComponent* child = FindChildByHash(childName);
    if (!child) {
        const ErrorContext context = GetErrorContext();
        GUI_WRITE_ERR(StdLib::FormatString(
            "Missed child component %s of component %s (parent '%s', template '%s', root '%s', window '%s')",
            childName.c_str(), m_name.c_str(), context.parent.c_str(), context.templateName.c_str(),
            context.root.c_str(), context.window.c_str()));
        return -1;
    }
    // HasProperty follows the child's own links, so a property that the child itself forwards is
    // accepted as a target.
    if (!child->HasProperty(GetPropertyId(childProperty))) {
        const ErrorContext context = GetErrorContext();
        GUI_WRITE_ERR(StdLib::FormatString(
            "Child component %s of component %s hasn't property %s (parent '%s', template '%s', root '%s', window "
            "'%s')",
            childName.c_str(), m_name.c_str(), childProperty.c_str(), context.parent.c_str(),
            context.templateName.c_str(), context.root.c_str(), context.window.c_str()));
        return -1;
    }
    return AddLinkedProperty(name, childName, childProperty);
}

bool BaseComponent::RemoveLinkedProperty(const std::string& name, const std::string& childName,
                                         const std::string& childProperty) {
    const BaseComponent* child = FindChildByHash(childName);
    if (!child) return false;
    const int childId = GetPropertyId(childProperty);
    const auto range = m_links.equal_range(GetPropertyId(name));
    for (auto entry = range.first; entry != range.second; ++entry) {
        // Matches the bound pointer and not the name, so an unbound link is not found here. At
        // most one link goes per call, and returning at once avoids using the erased iterator.
        if (entry->second.child == child && entry->second.childPropertyId == childId) {
            m_links.erase(entry);
            return true;
        }
    }
    return false;
}

void BaseComponent::NoteLinkedId(int id) {
    if (id < 0) return;
    const size_t slot = static_cast<size_t>(id);
    // Grows just far enough to hold the id: id 7 with 3 entries resizes to 8, the new ones false.
    if (slot >= m_linkedIds.size()) m_linkedIds.resize(slot + 1, false);
    m_linkedIds[slot] = true;
}

void BaseComponent::BindLinkedProperties(const std::multimap<int, LoadedPropertyLink>& links) {
    const uint32_t ownHash = StdLib::StringHash(m_name);
    for (const auto& [id, loaded] : links) {
        const uint32_t hash = StdLib::StringHash(loaded.childName);
        const std::string propertyName = PropertyIdTable::Instance().GetName(id);
        // The component's own hash is tested apart, because m_descendants indexes only what lies
        // below it. A target that is not found is logged and skipped, and the remaining links are
        // still bound.
        if (!loaded.childName.empty() && (hash == ownHash || m_descendants.count(hash))) {
            AddLinkedPropertyChecked(propertyName, loaded.childName, loaded.childPropertyName);
        } else {
            StdLib::LogStream() << LOG_PREFIX("GUI")
                                << "Not found loaded child component to whitch linked property! Component Name = "
                                << m_name << "; Child Name = " << loaded.childName
                                << "; Property Name = " << propertyName
                                << "; Child Property Name = " << loaded.childPropertyName << std::endl;
        }
    }
}

// Links into the child's whole subtree are let go, not only links to the child itself: the
// subtree leaves the tree with it and may be deleted with it.
void BaseComponent::UnbindLinksTo(BaseComponent* child) {
    // Ancestors are walked too, since a link may target a descendant at any depth. The entries
    // stay in the map, unlike in RemoveLinksTo, so a later RebindLinks can bind them again.
    for (BaseComponent* holder = this; holder; holder = holder->m_parent) {
        if (!holder->m_hasLinks) continue;
        for (auto& entry : holder->m_links) {
            PropertyLink& link = entry.second;
            if (link.child && link.child->IsInSubtreeOf(child)) link.Unbind();
        }
    }
}

void BaseComponent::RebindLinks() {
    for (auto& [id, link] : m_links) {
        // The link is already in the map when it is checked, which is harmless because
        // LinkLeadsBack starts at its target.
        link.Rebind(*this);
        // A rename can make a link's name find the component that holds it.
        if (link.child && LinkLeadsBack(id, link.child, link.childPropertyId)) {
            ReportLinkLoop(id, link.childName, link.childPropertyName);
            // Only the binding goes. The entry remains, and the next RebindLinks tries it again.
            link.Unbind();
        }
    }
    for (BaseComponent* child : m_children) child->RebindLinks();
}

// Covers this component's own links only, not those of its ancestors. erase returns the next
// entry, so the loop advances only when nothing was erased.
void BaseComponent::RemoveLinksTo(BaseComponent* child) {
    if (!m_hasLinks) return;
    for (auto entry = m_links.begin(); entry != m_links.end();) {
        if (entry->second.child && entry->second.child->IsInSubtreeOf(child)) entry = m_links.erase(entry);
        else ++entry;
    }
}

// Drops the walk's result, which serves only to stop the recursion.
void BaseComponent::PropagateTemplateLinks(const BaseComponent& templateInstance) {
    PropagateTemplateLinksWalk(templateInstance);
}

// False ends the whole walk.
bool BaseComponent::PropagateTemplateLinksWalk(const BaseComponent& templateInstance) {
    const std::string& templateName = templateInstance.m_templateName;
    // A component that bears the template's name without being an instance ends the walk, also for
    // siblings and branches not yet visited.
    if (!m_templateInstance && m_name == templateName) return false;
    if (m_templateInstance && m_templateName == templateName) {
        for (const auto& [id, link] : templateInstance.m_links) {
            // Looked up by name below this instance, so the new link points to the instance's own
            // child and not to the one in templateInstance. An instance without such a child goes
            // without the link.
            BaseComponent* child = FindChildByHash(link.childName);
            if (!child) continue;
            PropertyLink added{child, link.childPropertyId, child->GetName(), link.childPropertyName};
            bool present = false;
            const auto range = m_links.equal_range(id);
            for (auto entry = range.first; entry != range.second && !present; ++entry) present = entry->second == added;
            if (present) continue;
            // Checked for each instance, since its other links may close a loop that
            // templateInstance does not have.
            if (LinkLeadsBack(id, child, link.childPropertyId)) {
                ReportLinkLoop(id, added.childName, added.childPropertyName);
                continue;
            }
            m_links.emplace(id, std::move(added));
            NoteLinkedId(id);
            m_hasLinks = true;
        }
    }
    // Children are visited below a matching instance as well, so nested instances get the links
    // too. A false from any child is passed up at once.
    for (size_t i = 0; i < m_children.size(); ++i)
        if (!m_children[i]->PropagateTemplateLinksWalk(templateInstance)) return false;
    return true;
}

}  // namespace GUI
