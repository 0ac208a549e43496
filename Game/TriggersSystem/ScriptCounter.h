#pragma once
// A counter a waiting mission script keeps: started or not, and its current count. Saved with the
// waiting stack; loading starts it again with the count it had.
#include "engine/core/IntrusiveRegistrator.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

class ScriptCounter {
public:
    virtual ~ScriptCounter() = default;

    // The kind it registers under (the quest's counter type): 1 days, 2 tags, 3 raw, 4 class.
    virtual int Kind() const = 0;
    // A quest's poll while the quest is launched; the day and class counters do nothing.
    virtual void Update() {}
    // The counter's own parameters on its quest's page.
    virtual void HandleDDA() {}

    // Started, counting from 0.
    virtual void Start() {
        m_started = true;
        m_current = 0.0f;
    }
    // Not started, count 0: as made.
    void Reset() {
        m_started = false;
        m_current = 0.0f;
    }
    bool Started() const { return m_started; }
    float Current() const { return m_current; }

    // Starts itself and reads the count (one float, a whole count of at least 0; anything else is
    // refused with an EFormat at its place).
    virtual void Load(xIo::xSdl::eReader& reader);
    // The count, one float.
    virtual void Save(xIo::xSdl::eWriter& writer) const;

protected:
    void Add(float amount) { m_current += amount; }

private:
    bool m_started = false;
    float m_current = 0.0f;
};

// The counter kinds, one record {kind, creator} each, looked up from the head by kind.
using ScriptCounterRegInfo = eIntrusiveRegInfo<ScriptCounter, int>;
using ScriptCounterRegistry = eIntrusiveRegistrator<ScriptCounterRegInfo, ScriptCounter>::eDef;

}  // namespace Game
