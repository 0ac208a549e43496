#pragma once
// The dynamic control groups of the in-game command menus, read from group files (XML documents,
// text or binary form) and turned into controls inside a parent component of a window; the
// controls that mission scripts block, which are saved with the game; and the updates that let
// game code choose each control's appearance.
//
// A group file:
//
//   <groups>
//     <group id="build">
//       <controlsLayout><rectangularLayout columns="3" offset="4"/></controlsLayout>
//       <controlItems>
//         <item class="BUTTON" action="Build" transition="houses" stateAction="CheckBuild">
//           <look id="on" nextId="off" texture="icon_house" autoTexture="TEX_AUTONAMES" userdata="house">
//             <property name="visible" value="true"/>
//           </look>
//         </item>
//       </controlItems>
//     </group>
//   </groups>
//
// Element names are not looked at, except "controlsLayout", "controlItems" and the layout's.
// Controls are named "<CLASS>_<n>_<group>_dynamic", n counting the items that are not "DUMMY";
// "~<texture of the first appearance>" is the stable name of a control (ToStableName).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Utility/ISDLSerialized.h"
#include "Game/gui/dynamic/ControlGroup.h"

namespace StdLib {
class IStreamIn;
}

namespace GUI::Dynamic {

class ControlGroupManager : public Utility::ISDLSerialized {
public:
    static ControlGroupManager& Instance();

    ControlGroupManager();
    ~ControlGroupManager() override;
    ControlGroupManager(const ControlGroupManager&) = delete;
    ControlGroupManager& operator=(const ControlGroupManager&) = delete;

    // ---- files
    // Adds the groups of one file, `name` naming it in reports. Problems of the groups are console
    // lines and the group or its edge is skipped; a file that cannot be read, an unknown layout or
    // a group without its layout throws std::runtime_error naming the file (the groups of that
    // file are then dropped, those loaded before stay).
    void LoadXGML(StdLib::IStreamIn& stream, const std::string& name, Localization::LocalizerText* localization);
    // The same for a resource.
    void LoadXGML(const std::string& path, Localization::LocalizerText* localization);
    // Deletes every group.
    void Release() { m_groups.clear(); }
    void Clear() { Release(); }
    // Takes the group, after those held.
    ControlGroup& AddGroup(std::unique_ptr<ControlGroup> group);
    const std::vector<std::unique_ptr<ControlGroup>>& Groups() const { return m_groups; }

    // ---- look-ups
    ControlGroup* FindGroup(const std::string& id) const;
    // The id of the group whose item holds the control; an empty id when none.
    const std::string& GetGroupOfControl(const BaseComponent* control) const;
    // The userdata of the current appearance of the item holding the control; empty when none.
    std::string GetUserData(const BaseComponent* control) const;
    // The first appearance, over all groups and items in order, whose userdata equals the text
    // without regard to letter case; null when none.
    const Appearance* FindAppearanceByUserData(const std::string& text) const;
    // The first appearance of the item whose control has that name (items that are not "DUMMY"
    // and have appearances); null when none.
    const Appearance* FindItemByControlName(const std::string& name) const;
    // ---- menu buttons (the hint of a build or trade button)
    // Whether an item of class "BUTTON" of some group holds the control.
    bool IsMenuButton(const BaseComponent* control) const;
    // The commodity id a menu button stands for: its current appearance's userdata; empty for a
    // control that is no menu button.
    std::string GetCommodityId(const BaseComponent* control) const;
    // Appends the names of the controls whose item has an appearance of that texture, each once.
    void CollectControlsByTexture(const std::string& texture, std::vector<std::string>& names) const;
    // Every created control whose item's class equals the class without regard to case, appended.
    void CollectControlNamesByClass(const std::string& className, std::vector<std::string>& names) const;

    // ---- showing and updating
    // Shows every group that has no controls yet, at (0, 0).
    void ShowAllUncreated(const std::string& windowName, const std::string& parentName);
    void CloseAll();
    ControlGroup* FirstActiveGroup() const;
    bool FirstActiveGroupHasControl(const BaseComponent* control) const;
    void RequestUpdate(uint8_t flag);
    // Whether an update was requested for the next frame, and whether one of the requests asked
    // for the state cycles to run (a forced refresh).
    bool IsUpdatePending() const { return m_updatePending; }
    bool IsForcedUpdatePending() const { return m_updatePending && m_pendingFlags != 0; }
    // Every item of every active group updates its state now.
    void UpdateNow(bool run);
    // The per-frame update: the items that update by themselves, then a requested update.
    void Update();
    // On a click of a control whose appearances cycle: the next appearance when asked for.
    bool AdvanceAppearance(const BaseComponent* control);

    // ---- blocking
    bool IsBlocked(const std::string& name) const;
    const std::vector<std::string>& BlockedNames() const { return m_blocked; }
    // Makes the control inactive and keeps it so; true when a dynamic control has that name.
    bool Block(const std::string& windowName, const std::string& controlName);
    void Unblock(const std::string& windowName, const std::string& controlName);
    void UnblockAll(const std::string& windowName);

    // ---- saving: one {block "<name>"} per blocked control, in order. A malformed block throws
    // the reader's format error (file, line, column) and leaves the list as it was.
    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

private:
    std::vector<std::unique_ptr<ControlGroup>> m_groups;
    std::vector<std::string> m_blocked;
    uint8_t m_pendingFlags = 0;
    bool m_updatePending = false;
};

}  // namespace GUI::Dynamic
