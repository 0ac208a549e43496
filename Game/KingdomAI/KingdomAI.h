#pragma once
// The kingdom bot (scene extender "kingdom_AI", in the place the world model's scene extenders keep
// for it): while "zqKingdomAI" is on it plays the current player's own kingdom by itself. Every
// "zqKingdomAIDelay" seconds of game time it draws one kind of activity (build, research, recruit
// or resurrect, upgrade, post a reward flag, cast a spell, gather a party) and tries it exactly as a
// player would: through the interface's checks and the player's commands (user actions, run on
// every peer), so a multiplayer game stays in step and the commands are tested again when they
// execute. It selects what it works on and moves the camera there ("zqKingdomAICameraMove"), and
// writes every step to the console ("Kingdom Bot: ...").
//
// Its draws come from the engine's local generator xRnd::std: they are this peer's input, like a
// player's clicks. Its tunables are local. Nothing of it is saved.
//
// It acts through the main game window's selection and spell cast control. While the lock-step
// harness runs several peers in one process, that one window is no peer's: each peer's bot then
// keeps a selection and a spell cast control of its own, which nothing shows, and moves no camera.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Spawn/Building/AISpawnExecutor.h"
#include "engine/core/Eventable.h"
#include "engine/core/Random.h"
#include "engine/geometry/Vec3.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}
namespace Game::Trading {
class Commodity;
}
namespace Game::Ui {
class SelectedEntityInfo;
class SpellCastControl;
}  // namespace Game::Ui

namespace Game {

class KingdomAI : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "kingdom_AI";
    static constexpr float MIN_FLAG_GOLD = 100.0f;
    static constexpr float FLAG_REWARD_FLOOR = 100.0f;
    static constexpr float REWARD_BAND_LOW = 2.0f;
    static constexpr float REWARD_BAND_HIGH = 5.0f;
    static constexpr float GOLD_LIMIT = 4000.0f;
    static constexpr float CAPPED_REWARD = 2000.0f;
    static constexpr float REWARD_SHARE = 0.5f;
    static constexpr int BUILDING_TRIES = 10;
    static constexpr float PLACE_SEARCH_CLEARANCE = 5.0f;
    static constexpr uint16_t NO_BUILDING = 0xFFFF;

    // What the building choice knows of a candidate.
    struct BuildingChoice {
        bool needsSpecialZone = false;
        bool specialZoneFound = false;
        bool market = false;
        bool guild = false;
        bool tavern = false;
        bool smithy = false;
        bool tower = false;
    };
    // The kingdom's buildings of the kinds the choice counts.
    struct BuildingCounts {
        int markets = 0;
        int taverns = 0;
        int smithies = 0;
        int guilds = 0;
        int towers = 0;
    };

    // "zqKingdomAI", "zqKingdomAIDelay", "zqKingdomAICameraMove" (local) and the entity flag
    // "need_special_zone".
    static void RegisterTunables();
    static bool Enabled();
    // The current scene's bot, or null.
    static KingdomAI* Get();

    // The default reward after the bot's adjustment: raised to the floor when below it; outside 2 to
    // 5 times the reward for the gold, 2000 above 4000 gold, else half the gold; else unchanged.
    static float AdjustedFlagReward(float reward, float gold);
    // Up to ten draws among the candidates (an index modulo their count each): a special-zone
    // building whose zone is found; without a market only a market; with fewer than 2 guilds only
    // a guild; else no second tavern or smithy, and no tower while towers >= guilds. All ten
    // refused: the tenth. -1 for no candidates.
    static int ChooseCandidate(const std::vector<BuildingChoice>& candidates, const BuildingCounts& counts, xRnd::eGenerator& random);

    KingdomAI();
    ~KingdomAI() override;
    KingdomAI(const KingdomAI&) = delete;
    KingdomAI& operator=(const KingdomAI&) = delete;

    void Quant(unsigned step) override;
    void Init() override {}
    void Destroy() override {}
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    const eIR_Info& E_StaticInfo() const override;
    void HandleEvent(const eEvent&) override {}

    // One attempt now (the draw of its activity included); the activity's answer.
    bool Attempt();

    // The activities: true when a command was issued.
    bool TryPlaceBuilding(xEntity::eEntity* castle, Kingdom& kingdom);
    bool TryResearch(xEntity::eEntity* building, Kingdom& kingdom);
    bool TryRecruit(xEntity::eEntity* building, Kingdom& kingdom);
    bool TryResurrect(Kingdom& kingdom);
    bool TryUpgrade(xEntity::eEntity* building);
    bool TryPlaceFlag(Kingdom& kingdom);
    bool TryPlaceAttackFlag(Kingdom& kingdom);
    bool TryPlaceDefenceFlag(Kingdom& kingdom);
    bool PlaceExploreFlag(Kingdom& kingdom);
    bool TryCastSpell(Kingdom& kingdom);
    bool TryGatherParty(xEntity::eEntity* building);
    bool TryFillParty();

    // The first unfogged mission zone named "<anything>@<the definition's raw id or one of its
    // classes>" that no building stands in yet; false when there is none.
    static bool FindSpecialZonePlace(const xEntity::eEntity* definition, Vec3& position);

    // Whether the bot may select the entity as `type` (below 1: as any selectable kind, 1 to 127);
    // otherwise a warning is written.
    static bool IsGoodEntityType(const xEntity::eEntity* entity, int type);

    Kingdom* GetKingdom() const;
    uint32_t GetDeadline() const { return m_deadline; }
    uint16_t GetGatheringBuilding() const { return m_gatheringBuilding; }
    const AISpawnExecutor& GetPlaceExecutor() const { return m_placeExecutor; }

private:
    template <class Activity>
    bool WalkBuildings(Kingdom& kingdom, Activity activity);
    const Trading::Commodity* ChooseBuildingToPlace(const std::vector<Trading::Commodity*>& list, Kingdom& kingdom);
    // A whole-numbered point of a rectangle of the clipper's size round the clipper's centre.
    Vec3 RandomMapPoint();
    void FocusEntity(xEntity::eEntity* entity);
    void FocusEntityAs(xEntity::eEntity* entity, int type);
    bool CanBuyUnit(const Trading::Commodity& commodity, xEntity::eEntity* building, float& price);
    void MoveCamera(const Vec3& position);
    void AdjustFlagReward(Kingdom& kingdom, int kind);
    // What the bot acts through: the window's, or its own while the harness runs several peers
    // (null: no window).
    const Ui::SelectedEntityInfo* Selection() const;
    Ui::SpellCastControl* SpellCast();

    KingdomDescriptor m_kingdom;
    bool m_kingdomSet = false;
    uint32_t m_deadline = 0;
    AISpawnExecutor m_placeExecutor;
    uint16_t m_gatheringBuilding = NO_BUILDING;
    std::unique_ptr<Ui::SelectedEntityInfo> m_ownSelection;
    std::unique_ptr<Ui::SpellCastControl> m_ownSpellCast;
};

}  // namespace Game
