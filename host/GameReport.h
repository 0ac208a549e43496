#pragma once
// What the host shows of a game being played (`tarvane --level NAME --minutes N`): a line a game
// minute about the current player's kingdom, and at the end a table per kingdom. Both read the
// running scene as it is, so they show whatever the world holds; without a scene they print
// nothing. The minutes are those of the game's own time, its clock (eQuantImpl::current), which a
// saved game keeps: minute M ends when the clock reaches M x 60 s, so a game resumed from a save
// prints the minute lines that the game played straight prints after that save.
//
//   minute 1 (day 4): red gold 2350, buildings 5, heroes 3, monsters killed 0, flags 1; quests 1 active, 0 won, 0 lost
//
//   kingdom red (current player): gold 2350, flags 1, monsters killed 0
//     buildings: 5
//       castle                upgrade 1   x1
//       guild_warriors        upgrade 0   x1  building
//     heroes: 3
//       hero_warrior 7        level 2  health 120/150  purse 35.0  task PatrolTask
//     other units: 2 (peasant 2)
//
// A human kingdom that has lost buildings of its own (destroyed, or taken off the map) has a line
// for them after its buildings, as its game statistics count them (saved with the game). When a
// kingdom's castle falls its whole town collapses with it, every building destroyed:
//
//   kingdom red (current player): gold 90, flags 0, monsters killed 0
//     buildings: 0
//     buildings lost: 5, none left standing
//
// While a level plays the host also listens to the game (MatchWatch): the end of the mission, as
// the mission script's "Win mission" and "Lose mission" announce it and the after-match takes it,
// gives one line, and each entry the player's event log takes is kept for the next minute line:
//
//   minute 1 (day 1): red gold 950, ...
//     Construction finished: Tavern
//   result: red won (trigger "landed") at minute 1
//
// A hero of the player's kingdom who lives again (a resurrection the player bought) is told among
// the entries of his minute ("A hero has risen: Rogue"). Once the mission has ended nothing more
// is played: the next --minutes says so, once, and prints nothing else:
//
//   the mission is over (red won): no more minutes are played
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Eventable.h"

namespace Host {

// One game minute: its milliseconds of the game's clock, and the game quanta of 16 ms that make it.
constexpr uint64_t kMinuteMs = 60000;
constexpr uint32_t kQuantaPerMinute = kMinuteMs / 16;

// The game minute that runs at the moment `gameMs` of the game's clock: 1 for its first 60 s.
uint64_t MinuteAt(uint64_t gameMs);

// The line of the minute (1 for the first) about the current player's kingdom, or about the first
// kingdom when there is no current player.
std::string MinuteLine(uint64_t minute);
// The closing tables, one per kingdom in the kingdoms' order, each line ending in "\n".
std::string KingdomTables();

// A text of the game's (localization keys, the interface's tags) as one plain line: the keys
// resolved through the interface's localization table, each tag a blank, runs of blanks made one.
std::string PlainText(const std::string& text);

// Listens to the running game for what the host reports of a match: its end and the event log.
// Everything it keeps belongs to the scene it heard it in: a new scene starts it over.
class MatchWatch : public eEventable {
public:
    MatchWatch();
    ~MatchWatch() override;
    MatchWatch(const MatchWatch&) = delete;
    MatchWatch& operator=(const MatchWatch&) = delete;

    struct Result {
        std::string kingdom;
        bool won = false;
        std::string cause;     // ` (trigger "landed")`, ` (quest "Clear the lair")` or empty
        uint32_t clock = 0;    // the game's clock (ms) when it was announced
    };
    // The player's result once the mission has ended (the after-match took it), until it is taken.
    std::optional<Result> TakeResult();
    // Whether the mission of the current scene has ended.
    bool Ended() const { return m_ended; }
    // The mission's result the first time it is asked for after the mission ended, then nothing:
    // minutes asked for after the end are told once that none are played.
    std::optional<Result> TellOver();
    // The event log's entries taken since the last call, oldest first, as plain lines.
    std::vector<std::string> TakeLogEntries();
    void HandleEvent(const eEvent& event) override;

private:
    void Forget();

    std::optional<Result> m_result;     // the player's result, once the after-match took it
    std::vector<std::string> m_log;
    Result m_final;                     // how the mission ended, once it has
    bool m_ended = false;
    bool m_overTold = false;
};

// The line of a result, at the game minute `minute` (MinuteAt of its clock).
std::string ResultLine(const MatchWatch::Result& result, uint64_t minute);
// The line that tells minutes asked for after the mission's end that none are played.
std::string OverLine(const MatchWatch::Result& result);

}  // namespace Host
