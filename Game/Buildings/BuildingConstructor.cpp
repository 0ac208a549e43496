/*
 * Carries a building pattern under the cursor and shows by its tint whether it could be built
 * there. SetBuildingPattern creates the entity and stores its price and kingdom; Quant then moves
 * it, runs the conditions and retints it when the answer changes. ReleaseBuildingPattern ends this
 * and is reached from a new pattern, an interaction control event, Destroy, the destructor and a
 * console command. Init must come first, because with no conditions created every place passes.
 */
#include "Game/Buildings/BuildingConstructor.h"

#include "Game/Buildings/BuildingPattern.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/Utility/InputLockEvents.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Mouse.h"
#include "engine/core/Event.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Opacity.h"
#include "engine/entity/Placer.h"
#include "engine/script/Arguments.h"
#include "engine/ui/CameraControl.h"

namespace Game {

namespace {

// The code of the interaction control's change, whichever record carries it.
int InteractionControlCode(const eEvent& event) {
    // Two kinds of event data can carry the code, so both are tried; an event with neither gives
    // -1.
    if (const auto* lock = event.DataAs<Ui::LockEventData>()) return lock->entry.kind;
    if (const auto* input = event.DataAs<Ui::InputLockEventData>()) return input->kind;
    return -1;
}

}  // namespace

BuildingConstructor::BuildingConstructor() { m_conditions.reserve(CONDITIONS_RESERVE); }

BuildingConstructor::~BuildingConstructor() { ReleaseBuildingPattern(); }

xEntity::eEntity* BuildingConstructor::GetPattern() const { return m_pattern.Get(); }

BuildingConstructor* BuildingConstructor::Get() { return Utility::FindSceneExtender<BuildingConstructor>(); }

const xScene::eExtender::eIR_Info& BuildingConstructor::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<BuildingConstructor>();
}

void BuildingConstructor::Init() {
    m_conditions.clear();
    // The conditions are created once, in registry order, and owned by m_conditions; one
    // registered later is not seen until the next Init. A factory that gives null is left out.
    for (BuildingCondition::Entry& entry : BuildingCondition::Registry())
        if (BuildingCondition* condition = entry.Factory()()) m_conditions.emplace_back(condition);
    SetHandler(EV_INTERACTION_CONTROL, true);
}

void BuildingConstructor::Destroy() {
    SetHandler(EV_INTERACTION_CONTROL, false);
    ReleaseBuildingPattern();
    m_conditions.clear();
}

void BuildingConstructor::SetBuildingPattern(const xEntity::xRaw::eId& type, const TreasureKeeper& cost,
                                             const KingdomDescriptor& kingdom) {
    // Must come before the new values are stored, since releasing resets the id, price and
    // kingdom. If creation then fails, the new id stays but price and kingdom remain at their
    // defaults.
    ReleaseBuildingPattern();
    m_patternId = type;
    xEntity::eEntity* pattern = CreateBuildingPattern(type);
    if (!pattern) return;
    m_pattern.Set(pattern);
    // m_previousResult survives a release, so without this a new pattern with the same answer as
    // the last one would never be tinted.
    m_refresh = true;
    m_kingdom = kingdom;
    m_cost = cost;
}

// Can be called with no pattern held: the entity part is skipped and the fields are reset all the
// same.
void BuildingConstructor::ReleaseBuildingPattern() {
    if (xEntity::eEntity* pattern = m_pattern.Get()) {
        // The opacity entry is given up while the entity still exists; deletion comes last.
        xEntity::xOpacity::Release(this, pattern);
        const Vec3 away(RELEASE_COORDINATE, RELEASE_COORDINATE, RELEASE_COORDINATE);
        pattern->SetPlacement(&away, nullptr);
        DeleteEntity(pattern);
    }
    m_patternId = xEntity::xRaw::eId();
    m_pattern.Set(nullptr);
    m_canBuild = false;
    m_cost = TreasureKeeper();
    m_kingdom = KingdomDescriptor();
}

bool BuildingConstructor::CheckConditions(xEntity::eEntity* entity, const KingdomDescriptor& kingdom, int flags) const {
    // Stops at the first failure, so at most one condition writes its reason per call.
    for (const std::unique_ptr<BuildingCondition>& condition : m_conditions)
        if (!condition->Check(entity, kingdom, flags)) return false;
    return true;
}

Vec3 BuildingConstructor::GetCursorWorldPosition() {
    const GUI::Point cursor = GUI_ZOR_Mouse::Instance().GetCursorPosition();
    return xSceneControl::ScreenToWorld(Vec2(static_cast<float>(cursor.x), static_cast<float>(cursor.y)));
}

void BuildingConstructor::Quant(unsigned) {
    xEntity::eEntity* pattern = m_pattern.Get();
    if (!pattern) return;
    m_canBuild = true;
    const Vec3 cursor = GetCursorWorldPosition();
    // The pattern is moved before the check because the conditions read its position and build
    // area; the other way round they would judge the previous quant's place.
    pattern->SetPlacement(&cursor, nullptr);
    // Flags of 0 mark the player's own placement, so price and fog are tested too.
    const bool result = CheckConditions(pattern, m_kingdom, 0);
    m_canBuild = result;
    // Tinting is done only on a change: with true after true and no refresh pending the quant ends
    // here, while true after false goes on to ApplyTint.
    if (result == m_previousResult && !m_refresh) return;
    m_refresh = false;
    ApplyTint(result);
    m_previousResult = result;
}

void BuildingConstructor::ApplyTint(bool canBuild) {
    xEntity::eEntity* pattern = m_pattern.Get();
    const eRGBAColor colour = canBuild ? CAN_BUILD_COLOUR : CANNOT_BUILD_COLOUR;
    const auto tint = [&](xEntity::eEntity* entity) {
        xEntity::xOpacity::Get(this, entity) = PATTERN_OPACITY;
        xBone::eBone::Color(entity->Skeleton(), colour);
    };
    // A pattern with a placer is shown through its placed pieces, so those are tinted and the
    // pattern entity itself is not.
    if (const xEntity::xLinkage::ePlacer* placer = xEntity::Placer(pattern)) {
        for (xEntity::eEntity* piece : placer->PlacedEntities()) tint(piece);
    } else {
        tint(pattern);
    }
}

void BuildingConstructor::HandleEvent(const eEvent& event) {
    // The pattern is dropped only when the control's code is CONTROL_ACTIVE; other codes leave it
    // under the cursor.
    if (event.Id() == EV_INTERACTION_CONTROL && InteractionControlCode(event) == CONTROL_ACTIVE) ReleaseBuildingPattern();
}

}  // namespace Game

namespace xConsole {

int eAtom_zqBuildingConstructorSetBuildingPattern::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!xScript::GetStringArgument(name, args[0], "")) return 0;
    // The price is a default TreasureKeeper, and the pattern is checked for the current player's
    // kingdom.
    if (Game::BuildingConstructor* constructor = Game::BuildingConstructor::Get())
        constructor->SetBuildingPattern(xEntity::xRaw::eId(name), Game::TreasureKeeper(), Game::GetCurrentPlayerKingdom());
    return 0;
}

int eAtom_zqBuildingConstructorReleaseBuildingPattern::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    if (Game::BuildingConstructor* constructor = Game::BuildingConstructor::Get()) constructor->ReleaseBuildingPattern();
    return 0;
}

}  // namespace xConsole
