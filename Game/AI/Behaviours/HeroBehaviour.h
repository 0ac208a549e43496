#pragma once
// The behaviour of heroes ("behaviour.herobehaviour"). It is at once the hero's purchaser (what it
// shops for) and its target manager (how it scores the candidates of its tasks). Its two choices
// run a ladder of checks (home, duty, madness, healing, buffs, treatment, shopping, safety) and,
// when none of the work rungs fires, a bidding of seven tasks that the target manager scores:
//
//     work:        home, PayDutyTask, crazy attack, HealEntityTask, BuffEntityTask,
//                  UndergoTreatmentTask (not while carrying a health potion), bidding,
//                  SearchAdventureTask
//     relaxation:  home, HealEntityTask, BuffEntityTask, UndergoTreatmentTask, PurchaseTask,
//                  GoSafetyBuildingTask, a random walk of 10 to 15
//
// The bidding asks AttackQuest, ProtectQuest, ExploreQuest, TheftTask, CastingTask,
// CollectLootTask and AttackEntityTask in that order; a later proposal wins only with a strictly
// greater score. A hero whose home is gone and who can find none leaves its party and heads for a
// castle of its kingdom, or leaves the game. A hero that is attacked where it can reach the
// attacker strikes back; it drinks a health or mana potion when its own health or mana runs low.
//
// Definition keys besides the behaviour's: {party_id -1} {party_rank -1} {crazy_factor -1.0}
// (the chance that a work choice turns into an unprovoked attack), {purchasemanager {...}}
// (Purchaser.h), {herotargetmanager {...}} (HeroTargetManager.h). Saved: the behaviour's keys,
// then {party_id} {party_rank}; the rest is definition data that an instance copies from its
// prototype.
#include <utility>
#include <vector>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Purchaser/Purchaser.h"
#include "Game/AI/TargetManager/Managers/HeroTargetManager.h"

namespace Game::AI {

class HeroBehaviour : public Behaviour, public Purchaser, public HeroTargetManager {
public:
    static constexpr const char* NAME = "behaviour.herobehaviour";
    // Health and mana changed (data: Game::ValueChangedEventData).
    static constexpr int EV_MANA_CHANGED = 7000334;
    static constexpr int EV_HEALTH_CHANGED = 7000335;

    HeroBehaviour();
    ~HeroBehaviour() override;

    const char* ExtenderName() const override { return NAME; }
    const char* TypeName() const override { return "herobehaviour"; }
    eResource* NewObject(unsigned long) const override { return new HeroBehaviour; }
    Purchaser* GetPurchaser() override { return this; }
    TargetManager* GetTargetManager() override { return static_cast<HeroTargetManager*>(this); }

    int GetPartyId() const override { return m_partyId; }
    int GetPartyRank() const override { return m_partyRank; }
    // Party members hear when their party is dissolved (7000369).
    void SetPartyId(int id) override;
    void SetPartyRank(int rank) override { m_partyRank = rank; }
    float GetCrazyFactor() const { return m_crazyFactor; }
    void SetCrazyFactor(float factor) { m_crazyFactor = factor; }

    void ChooseWorkTask(const char* previousTaskId) override;
    void ChooseRelaxationTask(const char* previousTaskId) override;
    void OnAttach() override;
    void OnAttacked(xEntity::eEntity* attacker) override;
    void HandleEvent(const eEvent& event) override;

    // The purchaser's two pages, then the target manager's.
    void EditKindPages() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    // True when the choice is over: the hero is homeless (and has been sent away).
    bool HomeCheckEndsChoice();
    bool CrazyAttack();
    bool Bid();

    int m_partyId = -1;
    int m_partyRank = -1;
    float m_crazyFactor = -1.0f;
    // The bidders, in tie-break order (prototypes owned by the everyday list).
    std::vector<std::pair<const StaticParams*, Task*>> m_proposals;
};

}  // namespace Game::AI
