#pragma once
// A quest: a named goal of the mission with a launch, a victory and a defeat condition, a victory
// and a defeat reaction, the texts of the quest log (SC_Quest_Data) and an optional counter.
// Polled four times a second in game mode (Quests): launched when its launch condition holds
// (7000457), then won when its victory condition holds, else lost when its defeat condition holds
// (7000459, result 0 won, 1 lost), its reaction run first. Won and lost are final; turning the
// quest off freezes it, turning it on starts it over.
//
// Page (stored data only): "launched", "state" ("Victory", "Defeat", "Active"), the sub-levels
// "launch_condition", "victory_condition", "defeat_condition", "victory_reaction",
// "defeat_reaction" (the items), "quest_data" and an empty "atoms_data". Saved running state:
// {l_c ..} {v_c ..} {d_c ..} {v_r ..} {d_r ..} {launch_time <ms>}.
#include <array>
#include <cstdint>
#include <memory>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/QuestManagement/QuestComponents.h"
#include "Game/QuestManagement/SC_QuestData.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/EventData.h"
#include "engine/core/Tag.h"
#include "engine/dda/Server.h"

namespace Game {

class Kingdom;

class SC_Quest : public xDda::eServer, public Utility::ISDLSerialized {
public:
    enum QuestState : int { QS_ACTIVE = 0, QS_VICTORY = 1, QS_DEFEAT = 2 };
    using Condition = QuestComponent::Condition;
    using Action = QuestComponent::Action;

    static constexpr int EV_QUEST_LAUNCHED = 7000457;
    static constexpr int EV_QUEST_FINISHED = 7000459;

    SC_Quest();
    ~SC_Quest() override;

    void DDA_Handle() override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    // One poll step.
    void Update();
    void Launch();
    void Prepare();
    void Reset();
    void SetTurnedOff(bool off);
    void ShowBanners();
    void HideBanners();

    const eTag& Name() const { return m_name; }
    void SetName(const eTag& name) { m_name = name; }
    bool Launched() const { return m_launched; }
    bool TurnedOff() const { return m_turnedOff; }
    int State() const { return m_state; }
    uint32_t LaunchTime() const { return m_launchTime; }
    SC_Quest_Data& Data() { return m_data; }
    Condition& LaunchCondition() { return *m_launchCondition; }
    Condition& VictoryCondition() { return *m_victoryCondition; }
    Condition& DefeatCondition() { return *m_defeatCondition; }
    Action& VictoryReaction() { return *m_victoryReaction; }
    Action& DefeatReaction() { return *m_defeatReaction; }
    // The quest's kingdom; its name is empty for a quest of every kingdom (a blank name).
    KingdomDescriptor GetKingdom();

private:
    void Finish(Action& reaction, int state, int result);
    // The components in their saved order, with their block names.
    std::array<std::pair<const char*, Utility::ISDLSerialized*>, 5> SavedParts() const;
    Kingdom* QuestKingdom();

    bool m_launched = false;
    bool m_turnedOff = false;
    int m_state = QS_ACTIVE;
    eTag m_name;
    SC_Quest_Data m_data;
    uint32_t m_launchTime = 0;
    std::unique_ptr<Condition> m_launchCondition, m_victoryCondition, m_defeatCondition;
    std::unique_ptr<Action> m_victoryReaction, m_defeatReaction;
};

// 7000457: the quest's name text and its kingdom (null when no kingdom has the quest's name).
struct QuestLaunchedData : public eEventData {
    QuestLaunchedData(string name, Kingdom* kingdom) : name(std::move(name)), kingdom(kingdom) {}
    const char* ClassName() const override { return "struct Game::QuestLaunchedData"; }
    string name;
    Kingdom* kingdom;
};

// 7000459: the name text, the result (0 won, 1 lost) and the kingdom.
struct QuestFinishedData : public eEventData {
    QuestFinishedData(string name, int result, Kingdom* kingdom) : name(std::move(name)), result(result), kingdom(kingdom) {}
    const char* ClassName() const override { return "struct Game::QuestFinishedData"; }
    string name;
    int result;
    Kingdom* kingdom;
};

}  // namespace Game
