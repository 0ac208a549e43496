// The visual component's regions in window files: a "regions" node with one child per region,
// named by the region's kind.
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"

#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace GUI {

bool VisualComponent::TXMLSave(TXML::Node& node) {
    BaseComponent::TXMLSave(node);
    TXML::Node& regions = node.AddNode("regions");
    for (const std::unique_ptr<Region>& region : m_regions) region->Save(regions.AddNode(region->TypeName()));
    return true;
}

bool VisualComponent::TXMLLoad(const TXML::Node& node) {
    if (!BaseComponent::TXMLLoad(node)) return false;
    const TXML::Node* regions = node.FindNodePtr("regions");
    if (!regions) return true;
    std::vector<std::unique_ptr<Region>> loaded;
    try {
        for (int i = 0; i < regions->GetNodeCount(); ++i) {
            const TXML::Node& child = regions->GetNode(i);
            // No other kind exists; a node of another name is skipped.
            std::unique_ptr<Region> region = RectRegion::Create(child.GetName());
            if (!region) continue;
            region->Load(child);
            loaded.push_back(std::move(region));
        }
    } catch (const TXML::TXMLException& error) {
        LoadFailed(error.what());
    }
    SetRegions(std::move(loaded));
    return true;
}

}  // namespace GUI
