#pragma once
// The scene's game statistics (scene extender "game_statistic", saved with the mission): one
// record per human kingdom, in the order the kingdoms appeared. A kingdom added (7000166) or loaded
// (7000169) that a human plays gets a record when it has none; a kingdom removed (7000167) loses
// its record. The aftermath window and the after-match report read the records in this order.
//
// Saved form: one {stat_record ...} block per record (KingdomStatistic.h). A loaded record whose
// kingdom has no name is dropped; one of a kingdom that already has a record replaces it, so a
// kingdom never has two. More than 16 records is a format error naming the file.
//
// Once the after-match has taken the mission's result (EndMatch, from the aftermath state) the
// match is over for as long as its scene lives: what the scene then holds is a finished game, which
// no save may capture (a save of it would load as a game that plays on). That mark is never saved.
#include <memory>
#include <vector>

#include "Game/SaveLoad/KingdomStatistic.h"
#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace Game {

class GameStatistic : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "game_statistic";
    static constexpr int MAX_RECORDS = 16;
    static constexpr int EV_KINGDOM_ADDED = 7000166;
    static constexpr int EV_KINGDOM_REMOVED = 7000167;
    static constexpr int EV_KINGDOM_LOADED = 7000169;

    // The current scene's statistics, or null.
    static GameStatistic* Get();

    const std::vector<std::unique_ptr<KingdomStatistic>>& Records() const { return m_records; }
    // The record of the kingdom (by name tag), or null.
    KingdomStatistic* Find(const KingdomDescriptor& kingdom) const;
    // Every record, eight console lines each.
    void Print() const;

    void EndMatch() { m_matchOver = true; }
    bool MatchOver() const { return m_matchOver; }

    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;
    void Quant(unsigned) override {}
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    const eIR_Info& E_StaticInfo() const override;

private:
    std::vector<std::unique_ptr<KingdomStatistic>> m_records;
    bool m_matchOver = false;
};

}  // namespace Game
