#pragma once
// Game time divided into days (scene extender "days_counter"). When a day ends the day number goes
// up and event 7000178 announces it (data: the new day number, 2 at the end of the first day); the
// treasure generators pay their daily income on it.
//
// A day lasts zqLongDay seconds of game time (default 20), counted from the quant after the
// previous day ended; a change of zqLongDay takes effect from the next day on. Days pass only
// while the game runs: not in the editor, not while the game holds.
//
// Saved with the mission: {timer <due moment, game-clock ms>} {days_count <day>}; the older items
// "dayscount" and "seclasttime" are passed over. Without them a counter starts at day 1.
#include "engine/core/EventData.h"
#include "engine/core/QuantTimer.h"
#include "engine/core/SetVariable.h"
#include "engine/scene/Extender.h"

namespace Game {

class DaysCounter : public xScene::eExtender {
public:
    static constexpr const char* NAME = "days_counter";
    static constexpr int EV_NEW_DAY = 7000178;
    static constexpr const char* LONG_DAY = "zqLongDay";

    // Registers the tunable zqLongDay (float, 20 seconds).
    static xSet::eFloat& RegisterDayLength();
    // The current scene's counter, or null.
    static DaysCounter* Get();

    int GetDaysCount() const { return m_daysCount; }
    const eQuantTimer& GetTimer() const { return m_timer; }

    void Quant(unsigned step) override;
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    const eIR_Info& E_StaticInfo() const override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;

private:
    eQuantTimer m_timer;
    int m_daysCount = 1;
    // A day length no timer takes was reported (again only after a good one).
    bool m_refused = false;
};

// Event 7000178: the day number that began.
class NewDayEventData : public eEventData {
public:
    explicit NewDayEventData(int day) : days(day) {}
    const char* ClassName() const override { return "class Game::NewDayEventData"; }

    int days;
};

}  // namespace Game
