#pragma once
// The voice lines ("asks") of the player's own units (scene extender "ask_manager"): when a unit
// takes up a task (NotifyPlayerUnitVoice, UnitVoice.h) this decides whether it speaks, which line,
// after what pause, and plays the line at the unit, following it while it lasts.
//
// The table "/gameData/units/ask.xml" (either XML form) gives per unit kind and ask kind a
// probability, a pause range, up to four alternative lines and whether the unit's skip counter
// applies (then a unit speaks only every few asks: askRndMinCount plus a random part of
// askRndMaxCount - askRndMinCount):
//
//     <Asks><f_rangeMax>100.0</f_rangeMax><i_askRndMinCount>2</i_askRndMinCount>
//       <i_askRndMaxCount>2</i_askRndMaxCount>
//       <UnitsAskList><warrior><level_up><f_prob>1.0</f_prob><s_val0>voice/warrior/level_up_1</s_val0>
//       </level_up></warrior></UnitsAskList></Asks>
//
// Without the table nobody speaks; a table that cannot be read is reported on the console, naming
// the file, and leaves every probability at 0 as well. Only units nearer to the camera than rangeMax speak; at most 16
// asks wait or play at a time, one per pair of unit kind and ask kind. Lines are names of the sound
// folder. The table, the queue and the counters belong to the scene and are not saved. Asks are
// presentation: their draws come from the local generator, never the synchronised one.
#include <cstdint>
#include <string>

#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Tag.h"
#include "engine/scene/Extender.h"

namespace TXML {
class Node;
}
namespace xEntity {
class eEntity;
}

namespace Game::Sound {

class AskManager : public xScene::eExtender {
public:
    static constexpr const char* NAME = "ask_manager";
    static constexpr const char* FILE = "/gameData/units/ask.xml";
    static constexpr int ASK_KINDS = 19;
    static constexpr int UNIT_KINDS = 28;
    static constexpr int CELLS = UNIT_KINDS * ASK_KINDS;
    static constexpr int QUEUE = 16;
    static constexpr int COUNTERS = 100;
    static constexpr float MIN_PAUSE = 1.1920929e-7f;

    struct Cell {
        bool useSkipCounter = true;
        float prob = 0.0f;
        float minPause = MIN_PAUSE;
        float pauseRange = 0.0f;
        eTag values[4];
    };
    struct QueuedAsk {
        int handle = -1;
        uint32_t start = 0;  // game milliseconds; 0 once started
        uint16_t actor = 0;
        eTag ask;
        eTag unit;
        std::string sound;
    };
    struct SkipCounter {
        uint16_t actor = 0;
        uint8_t counter = 0;
    };

    // The current scene's, or null.
    static AskManager* Get();

    const eIR_Info& E_StaticInfo() const override;
    // The kind lists, then the table.
    void Init() override;
    // Starts the asks whose pause is over, lets the playing ones follow their units and drops the
    // rest.
    void Quant(unsigned step) override;

    // Reads the table (every cell back to its defaults first).
    void LoadAsks();
    // Reads the table from a loaded document's root (every cell back to its defaults first); the
    // document library's exception leaves for a value of the wrong type.
    void LoadAsks(const TXML::Node& root);
    // Decides whether the unit speaks the ask and queues the line.
    void Ask(xEntity::eEntity* entity, const eTag& askKind);

    const StackArray<eTag, ASK_KINDS>& AskKinds() const { return m_askKinds; }
    const StackArray<eTag, UNIT_KINDS>& UnitKinds() const { return m_unitKinds; }
    const StackArray<Cell, CELLS>& Table() const { return m_table; }
    // The cell of a unit kind and an ask kind, or null.
    const Cell* FindCell(const eTag& unitKind, const eTag& askKind) const;
    const StackArray<QueuedAsk, QUEUE>& Queue() const { return m_queue; }
    const StackArray<SkipCounter, COUNTERS>& Counters() const { return m_counters; }
    // The stored counter of an actor; -1 for none.
    int CounterOf(uint16_t actor) const;
    // The squared distance limit from the camera.
    float Range() const { return m_range; }
    int MinCount() const { return m_askRndMinCount; }
    int CounterRange() const { return m_counterRange; }

private:
    void FillKinds();
    void ResetTable();
    int UnitKindOf(const xEntity::eEntity* entity) const;
    int AskKindIndex(const eTag& askKind) const;
    // The skip counter step: answers the counter before this ask minus one.
    int AdvanceCounter(uint16_t actor);

    StackArray<eTag, ASK_KINDS> m_askKinds;
    StackArray<eTag, UNIT_KINDS> m_unitKinds;
    StackArray<Cell, CELLS> m_table;
    StackArray<QueuedAsk, QUEUE> m_queue;
    StackArray<SkipCounter, COUNTERS> m_counters;
    float m_range = 100.0f;
    int m_askRndMinCount = 0;
    int m_counterRange = 0;
};

}  // namespace Game::Sound
