#pragma once
// The level editor's panels, headless: records of the editor pages and bars the game registers,
// the scene controls behind them and the bars' dialogs. Nothing is shown; the records keep what
// the game sets so tests can read it.
//
// - ePanelEditorInfo {group, name, path, creator, order}: appended to the list of panel pages by
//   its constructor, unlinked by its destructor ("mission_editor/camera", order 8.0).
// - ePanelEditor: a scene control of the editor that is switched on and off (Activate);
//   eCameraManager is the camera manager's base.
// - eSceneControlBar: a bar dialog (also schedulable, soft-linkable and a data-definition
//   server); ControlName() names the scene control it serves.
// - ePanelEditorBar<T>: a bar whose Create finds its control, of class T, by that name.
// - ePanelEditorBar_GC: a bar holding one group dialog ("group") for its controls.
// - eZoneManagerBar: a bar that edits a set of zones (the mission's unless a subclass says
//   otherwise) in a list dialog ("zones") whose height the game sets.
#include <string>
#include <vector>

#include "engine/core/LiveList.h"
#include "engine/core/Schedulable.h"
#include "engine/core/SoftLinkable.h"
#include "engine/dda/Server.h"
#include "engine/ui/Dialog.h"
#include "engine/ui/SceneControl.h"

namespace xHelper {
class eZones;
}

namespace xSceneControl {


struct ePanelEditorInfo : public eLiveList<ePanelEditorInfo> {
    using eCreate = xUi::eDialog* (*)();
    ePanelEditorInfo(std::string group, std::string name, std::string path, eCreate creator, float order);

    std::string group;
    std::string name;
    std::string path;
    eCreate creator;
    float order;
};

// The panel records alive, in the order made.
std::vector<ePanelEditorInfo*> PanelEditors();
// The record of a path, or null.
ePanelEditorInfo* FindPanelEditor(const std::string& path);

class ePanelEditor : public eSceneControl {
public:
    void Activate(bool on) override { m_active = on; }
    bool Active() const { return m_active; }

private:
    bool m_active = false;
};

class eCameraManager : public ePanelEditor {};

class eSceneControlBar : public xUi::eDialog, public eSchedulable, public eSoftLinkable, public xDda::eServer {
public:
    using xUi::eDialog::eDialog;
    void OnSchedule(float) override {}
    // The scene control the bar serves ("" none).
    virtual const char* ControlName() const { return ""; }
};

template <typename T>
class ePanelEditorBar : public eSceneControlBar {
public:
    using eSceneControlBar::eSceneControlBar;
    void Create() override {
        eSceneControlBar::Create();
        m_manager = dynamic_cast<T*>(Get(ControlName()));
    }
    T* Manager() const { return m_manager; }

private:
    T* m_manager = nullptr;
};

class ePanelEditorBar_GC : public eSceneControlBar {
public:
    using eSceneControlBar::eSceneControlBar;
    void Create() override;
    xUi::eDialog* Group() const { return GetDialog("group"); }
};

class eZoneManagerBar : public eSceneControlBar {
public:
    using eSceneControlBar::eSceneControlBar;
    void Create() override;
    // The zones the bar edits: the current scene's mission zones unless overridden.
    virtual xHelper::eZones* Zones();
    xUi::eDialog* List() const { return GetDialog("zones"); }
    // The list's height (dialog units).
    void SetListHeight(int height);
    int ListHeight() const;
};

}  // namespace xSceneControl
