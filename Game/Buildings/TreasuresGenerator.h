#pragma once
// A building's daily income (entity extender "treasuresgenerator"): at every new game day (event
// 7000178) a living, finished building pays its per-day amounts into the first account of its
// cash machine - for a castle the kingdom's treasury. Money is raised by the temporary money
// percent of the building's kingdom: perday + perday x percent x 0.01.
//
// Definition and saved form: {perday "money" 12.5 "wood" 0.0} (kinds of 0 or more); amounts are
// read as written, fractions too.
#include "engine/core/Eventable.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class TreasuresGenerator : public eEventable, public xEntity::eExtender {
public:
    static constexpr const char* NAME = "treasuresgenerator";
    static constexpr int KIND_COUNT = 2;
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }
    eResource* NewObject(unsigned long) const override { return new TreasuresGenerator; }

    TreasuresGenerator();
    ~TreasuresGenerator() override;

    // Adds to the per-day amount of a kind (an upgrade raises the money).
    void AddRate(int kind, float amount);
    // For money the per-day amount raised by the kingdom's percent; for wood the plain amount.
    float GetRate(int kind) const;
    float GetPerDay(int kind) const;

    // The pay of one day (what the new-day event does).
    void PayDailyIncome();

    void HandleEvent(const eEvent& event) override;
    void OnNotify(xEntity::eNotify& notify) override;
    // The sub-level "Per day" with one amount per kind; a negative one is refused with a warning.
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    // The percent of the owner's kingdom's money bonus (0 without one).
    float KingdomPercent() const;

    float m_perDay[KIND_COUNT] = {0.0f, 0.0f};
};

}  // namespace Game
