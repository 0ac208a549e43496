#pragma once
// The infrequent-update manager: runs subscribers at a fixed period on one of two clocks, game
// time (advanced by the game quanta, frozen while the game holds) or real time (the
// high-resolution clock, running in menus and pauses too; the host paces it by its frames).
//
// Subscribers of equal period are grouped into sections of at most 16. Each section has its own
// timer whose first due moment lies at a random point of the period, so that equal-period work is
// spread over frames: a new section runs at the first processing after it was opened, then after a
// random part of the period, then once per period (catching up after a stall). Game-time sections
// draw their phases from the synchronised generator, real-time ones (and everything their members
// do) from the local one, which no peer sees.
//
// Events: 13064 (inside every game quant) processes the game-time sections, 13065 (once per frame)
// the real-time ones; 13061 makes every game-time section due at the next quant. A section left
// empty is deleted at the next processing of its clock.
//
// The application creates the one manager at start-up and installs it (Instance). Every
// subscriber must leave before the manager goes; a subscriber's destructor does so.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/EntityExtenders/QuantTimer.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Eventable.h"

namespace Game {

class InfrequentQuantSubscriber;

class InfrequentQuantManager : public eEventable {
public:
    static constexpr int SECTION_CAPACITY = 16;
    // Periods closer than this are the same period.
    static constexpr float PERIOD_TOLERANCE = 1e-6f;

    class Section {
    public:
        using Members = StackArray<InfrequentQuantSubscriber*, SECTION_CAPACITY>;

        Section(float period, bool realTime) : m_period(period), m_realTime(realTime) {}
        float Period() const { return m_period; }
        bool RealTime() const { return m_realTime; }
        const Members& GetMembers() const { return m_members; }
        Members& GetMembers() { return m_members; }
        bool SamePeriod(float period) const;

        // Game time: ms of eQuantImpl::current; real time: eHRTimeImpl ticks; 0 = not started.
        uint32_t GameDue() const { return m_gameTimer.Due(); }
        uint64_t RealDue() const { return m_realDue; }
        void SetGameDue(uint32_t due) { m_gameTimer.SetDue(due); }

        // Runs the members, last to first, when the section's timer is due.
        void Tick();

    private:
        bool Due();

        float m_period;
        bool m_realTime;
        AI::QuantTimer m_gameTimer{"infrequent update section"};
        uint64_t m_realDue = 0;
        Members m_members;
    };

    InfrequentQuantManager();
    ~InfrequentQuantManager() override;
    InfrequentQuantManager(const InfrequentQuantManager&) = delete;
    InfrequentQuantManager& operator=(const InfrequentQuantManager&) = delete;

    // The application's manager (null before the application made one).
    static InfrequentQuantManager* Instance();
    // The application installs the manager it owns (null when it deletes it).
    static void SetInstance(InfrequentQuantManager* manager);

    // Adds the subscriber to the first section of that period and clock with room (a new section
    // when none has); false, and nothing changes, when it is subscribed already.
    bool Subscribe(InfrequentQuantSubscriber* subscriber, float period, bool realTime);
    // Removes the subscriber from its section; false for null or a subscriber not subscribed.
    bool Unsubscribe(InfrequentQuantSubscriber* subscriber);
    // The same, for a caller that names the period and clock it subscribed with. The subscriber is
    // taken out of whichever section holds it, so it is never called once this returns.
    bool Unsubscribe(InfrequentQuantSubscriber* subscriber, float period, bool realTime);

    // Members of all sections of both clocks.
    int SubscribersCount() const;
    // Game-time sections only.
    int SectionsCount() const;
    // The sections of one clock in the order they were opened.
    const std::vector<std::unique_ptr<Section>>& Sections(bool realTime) const {
        return realTime ? m_realTimeSections : m_gameTimeSections;
    }

    // Deletes the empty sections of the clock, then ticks each section, first to last.
    void Process(bool realTime);

    // A saved game's game-time section (InfrequentSections), its members found again.
    struct RestoredSection {
        float period;
        uint32_t due;
        std::vector<InfrequentQuantSubscriber*> members;
    };
    // Puts back a saved game's game-time sections (InfrequentQuantRestore.cpp), first and in their
    // order, each due at its saved moment: a section takes its members out of the game-time
    // sections of its period that the load put them in, in its own member order (one held by
    // none, or named twice, is passed over); the load's sections follow.
    void RestoreSections(const std::vector<RestoredSection>& sections);

    void HandleEvent(const eEvent& event) override;

private:
    std::vector<std::unique_ptr<Section>>& SectionsOf(bool realTime) {
        return realTime ? m_realTimeSections : m_gameTimeSections;
    }
    static bool RemoveFrom(Section& section, InfrequentQuantSubscriber* subscriber);

    std::vector<std::unique_ptr<Section>> m_gameTimeSections;
    std::vector<std::unique_ptr<Section>> m_realTimeSections;
};

}  // namespace Game
