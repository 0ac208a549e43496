#pragma once
// The ends the mission announced and their causes (scene extender "mission_ends", stored with the
// state), as the report of a result tells them. "Win mission" and "Lose mission" announce each
// kingdom they concern (7000089 won, 7000090 lost); the cause of that end is the mission trigger
// running then whose commands end a mission ("Win_Mission" or "Lose_Mission" in their text), else
// the quest the kingdom last finished with that result (a quest's reaction may end the mission in
// a later quant than the quest's own end), else none. A quest the kingdom finishes with that
// result in the quant of the announcement, after it (the quest's reaction ran first), becomes the
// cause of an end no trigger caused. A later announcement for a kingdom replaces its earlier one.
//
// The after-match that ends the game follows at the next update: a game saved in between (in the
// frame of the result) keeps here how its end came, so the loaded game reports the same cause and
// minute as the game that was saved.
//
// Saved form, written only while it holds something (absent from older saves):
//   {mission_ends {end "<kingdom>" <won> <clock ms> [trigger|quest "<name>"]} ...
//                 {quest "<kingdom>" <won> "<name>"} ...}
// each end, then the last quest each kingdom won and the last it lost, in the order they came. An
// item of another name, a kingdom's end or a kingdom's last quest of one result given twice, or a
// cause of another kind refuses the save, naming the file and the block.
#include <cstdint>
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/core/String.h"
#include "engine/scene/Extender.h"

namespace Game::TriggerSystem {

class MissionEnds : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "mission_ends";

    enum class eCause { NONE, TRIGGER, QUEST };
    struct eEnd {
        string kingdom;
        bool won = false;
        uint32_t clock = 0;  // the game clock (ms) when it was announced
        eCause cause = eCause::NONE;
        string name;  // the trigger's name or the quest's
    };
    struct eQuest {
        string kingdom;
        bool won = false;
        string name;
    };

    MissionEnds();
    // The current scene's record, or null.
    static MissionEnds* Get();
    // The check of a saved block before the running scene closes for its load
    // (xScene::RegisterSceneBlockCheck): what the load would refuse.
    static void CheckSavedBlock(xIo::xSdl::eReader& reader);

    // The end announced for the kingdom of that name, or null.
    const eEnd* Find(const string& kingdom) const;
    const std::vector<eEnd>& Ends() const { return m_ends; }
    const std::vector<eQuest>& LastQuests() const { return m_quests; }

    void HandleEvent(const eEvent& event) override;
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return xScene::PLACE_STATE; }
    bool StoresBlock() const override { return !m_ends.empty() || !m_quests.empty(); }
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    const eIR_Info& E_StaticInfo() const override;

private:
    void Announce(const string& kingdom, bool won);
    void QuestFinished(const string& kingdom, bool won, const string& name);

    std::vector<eEnd> m_ends;
    std::vector<eQuest> m_quests;
};

}  // namespace Game::TriggerSystem
