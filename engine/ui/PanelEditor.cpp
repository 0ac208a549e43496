/*
 * Looks up panel records by path and gives two kinds of bar their child dialog. Each Create runs
 * the base version first and adds the child only when it is missing.
 */
#include "engine/ui/PanelEditor.h"

#include <memory>

#include "engine/scene/MissionZones.h"

namespace xSceneControl {

ePanelEditorInfo::ePanelEditorInfo(std::string g, std::string n, std::string p, eCreate c, float o)
    : group(std::move(g)), name(std::move(n)), path(std::move(p)), creator(c), order(o) {}

std::vector<ePanelEditorInfo*> PanelEditors() { return ePanelEditorInfo::All(); }

// A linear search over a fresh copy of the list; if two living records share a path, the one made
// first is found.
ePanelEditorInfo* FindPanelEditor(const std::string& path) {
    for (ePanelEditorInfo* record : PanelEditors()) {
        if (record->path == path) return record;
    }
    return nullptr;
}

void ePanelEditorBar_GC::Create() {
    eSceneControlBar::Create();
    if (!Group()) AddChild(std::make_unique<xUi::eDialog>("group"));
}

void eZoneManagerBar::Create() {
    eSceneControlBar::Create();
    if (!List()) AddChild(std::make_unique<xUi::eDialog>("zones"));
}

xHelper::eZones* eZoneManagerBar::Zones() { return xHelper::eMissionZones::Get(); }

// Passes the list's own position and width back, so only the height changes. Before Create has
// added the list this does nothing, and ListHeight gives 0.
void eZoneManagerBar::SetListHeight(int height) {
    if (xUi::eDialog* list = List()) list->SetPlace(list->X(), list->Y(), list->Width(), height);
}

int eZoneManagerBar::ListHeight() const {
    const xUi::eDialog* list = List();
    return list ? list->Height() : 0;
}

}  // namespace xSceneControl
