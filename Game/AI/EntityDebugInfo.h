#pragma once
// A developer aid (entity extender "entitydebuginfo"): every painted frame it writes what the game
// knows about its entity over it - kingdom, health, current task, purses, level, guards, motive -
// and can outline a building's construction area. "zqShowEntityDebugInfo" gives every entity of
// the scene one, "zqHideEntityDebugInfo" takes them away again. Each line has its switch, edited
// on the entity's page and saved with it:
//
//     {showfatherland true} {showhealth true} {showcurrenttask true} {showtreasures true}
//     {showlevelupinfo true} {showorderflags true} {showguardpoints true}
//     {showsafetyemittionarea true} {showmotivation true} {showbuildarea true}
//
// (always all ten; older saves' "showsatiety", "showjoy" and "showname" are passed over).
// "showorderflags" and "showsafetyemittionarea" are kept but show nothing. A building piece shows
// its building's text instead of its own. The text goes to text slot 0 at the entity on the
// dialog layer (engine/render/Text.h); it only paints, so it stays free in a multiplayer game.
#include <array>
#include <vector>

#include "engine/core/SoftLink.h"
#include "engine/core/String.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class EntityDebugInfo : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "entitydebuginfo";
    static constexpr int VALUE_COUNT = 20;
    // The purchase needs the value table names, in order.
    static const std::array<const char*, VALUE_COUNT>& ValueNames();

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }
    eResource* NewObject(unsigned long) const override { return new EntityDebugInfo; }

    // The entity's own debug info, or null.
    static EntityDebugInfo* Find(const xEntity::eEntity* entity);

    // The ten switches, in their saved order.
    bool showFatherland = true;
    bool showHealth = true;
    bool showCurrentTask = true;
    bool showTreasures = true;
    bool showLevelUpInfo = true;
    bool showOrderFlags = true;
    bool showGuardPoints = true;
    bool showSafetyEmittionArea = true;
    bool showMotivation = true;
    bool showBuildArea = true;

    // The text of the last paint.
    const string& Text() const { return m_text; }
    bool ShowsBuildingInfo() const { return m_showBuildingInfo; }

    // Builds the text and records it (what the paint notification does).
    void Paint();
    // The text the switches give for the entity (steps of the paint that fill it).
    string BuildText(const xEntity::eEntity* entity) const;

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    void PaintAllures() const;
    void PaintValues() const;
    void PaintBuildArea() const;

    bool m_showValues = false;
    std::vector<eSoftLink<xEntity::eEntity>> m_allureTargets;
    std::vector<float> m_allureScores;
    std::array<float, VALUE_COUNT> m_valueSources{};
    std::array<float, VALUE_COUNT> m_valueCurrents{};
    bool m_showBuildingInfo = false;
    string m_text;
};

// "zqShowEntityDebugInfo" and "zqHideEntityDebugInfo" on the current scene's entities.
void ShowEntityDebugInfo();
void HideEntityDebugInfo();

// The two console commands, once.
void RegisterEntityDebugInfoCommands();

}  // namespace Game
