#pragma once
// A prerequisite that holds while a count of the spawner's kingdom lies in [min, max): the kinds
// differ only in what they count and in their editor names. Saved form: {min 0} {max 999}.
// After editing, a maximum below the minimum is raised to the minimum.
#include "Game/Spawn/Prerequisites/SpawnProgramPrerequsityBase.h"

namespace Game {

class RangeSpawnProgramPrerequsity : public SpawnProgramPrerequsityBase {
public:
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    bool Check(const xEntity::eEntity* spawner) const override;
    void DDA_Handle() override;

    int GetMin() const { return m_min; }
    int GetMax() const { return m_max; }
    void SetRange(int min, int max) {
        m_min = min;
        m_max = max;
    }

protected:
    // The counted value for the spawner, or nothing when it cannot be counted (the check fails).
    virtual bool Value(const xEntity::eEntity* spawner, float& value) const = 0;
    virtual const char* MinName() const = 0;
    virtual const char* MaxName() const = 0;

private:
    int m_min = 0;
    int m_max = 999;
};

}  // namespace Game
