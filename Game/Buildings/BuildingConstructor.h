#pragma once
// The building constructor (scene extender "BuildingConstructor"; the interface knows it as
// "GBuildingConstructor"): while the player chooses where a building goes, it owns the building's
// pattern (BuildingPattern.h), moves it under the cursor every quant, tests the placement
// conditions on it in their order and keeps the result for the interface's building control, which
// issues the build command on the player's click.
//
// The pattern is tinted by the result: skeleton colour 0xFFFFFFFF where the building may stand,
// 0xFFFF0000 where it may not, opacity 0.625 (the constructor's own factor) - on the pieces of a
// structure, else on the pattern itself. The tint is applied when the result changes and right
// after a pattern is set, not on every quant.
//
// The pattern goes with ReleaseBuildingPattern, with a new pattern, when the scene ends, and when
// the building control becomes active (7200030 with the code 3).
//
// Console: zqBuildingConstructorSetBuildingPattern "<definition>" (no price, the current
// player's kingdom), zqBuildingConstructorReleaseBuildingPattern.
//
// Stored with the mission (place 2) without fields of its own.
#include <memory>
#include <vector>

#include "Game/Buildings/BuildingCondition.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Utility/ConsoleCommand.h"
#include "engine/core/Colors.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/RawId.h"
#include "engine/geometry/Vec3.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class BuildingConstructor : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "BuildingConstructor";
    // The building control's change of state; the code 3: it became active.
    static constexpr int EV_INTERACTION_CONTROL = 7200030;
    static constexpr int CONTROL_ACTIVE = 3;
    static constexpr float PATTERN_OPACITY = 0.625f;
    static constexpr eRGBAColor CAN_BUILD_COLOUR{0xFFFFFFFFu};
    static constexpr eRGBAColor CANNOT_BUILD_COLOUR{0xFFFF0000u};
    static constexpr std::size_t CONDITIONS_RESERVE = 8;
    // Where a released pattern is sent before it goes.
    static constexpr float RELEASE_COORDINATE = 65536.0f;

    BuildingConstructor();
    ~BuildingConstructor() override;

    // The current scene's constructor, or null.
    static BuildingConstructor* Get();

    // Releases any pattern, then makes one of the definition; when that gives an entity, it is
    // kept with the price and the kingdom, and its tint is applied on the next quant.
    void SetBuildingPattern(const xEntity::xRaw::eId& type, const TreasureKeeper& cost, const KingdomDescriptor& kingdom);
    void ReleaseBuildingPattern();
    // Each condition in order; false at the first that fails.
    bool CheckConditions(xEntity::eEntity* entity, const KingdomDescriptor& kingdom, int flags) const;
    // The ground point under the interface's mouse cursor.
    static Vec3 GetCursorWorldPosition();

    xEntity::eEntity* GetPattern() const;
    const xEntity::xRaw::eId& GetPatternId() const { return m_patternId; }
    bool CanBuild() const { return m_canBuild; }
    const KingdomDescriptor& GetKingdom() const { return m_kingdom; }
    const TreasureKeeper& GetCost() const { return m_cost; }
    const std::vector<std::unique_ptr<BuildingCondition>>& Conditions() const { return m_conditions; }

    void Init() override;
    void Destroy() override;
    void Quant(unsigned step) override;
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    void HandleEvent(const eEvent& event) override;
    const eIR_Info& E_StaticInfo() const override;

private:
    void ApplyTint(bool canBuild);

    eSoftLink<xEntity::eEntity> m_pattern;
    xEntity::xRaw::eId m_patternId;
    std::vector<std::unique_ptr<BuildingCondition>> m_conditions;
    bool m_canBuild = false;
    bool m_previousResult = true;
    bool m_refresh = true;
    KingdomDescriptor m_kingdom;
    TreasureKeeper m_cost;
};

}  // namespace Game

namespace xConsole {

class eAtom_zqBuildingConstructorSetBuildingPattern : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqBuildingConstructorReleaseBuildingPattern : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
