#pragma once
// A unit's motivation modifiers (entity extender "motivationmodifier"): the reflexes that send it
// into safety mode and vote on whether it may leave it. The modifiers are definition data:
//     {"motivationmodifier" {motivationmodifiers {"HealthReflex" {health_percent 40.0}} {"SafetyReflex"}}}
// An entry whose name a modifier of the list already has is read into the last such modifier;
// another name makes a new modifier by the factory. A name the factory does not know is reported
// and skipped. Saved form: {isentitydie false} only.
//
// The modifiers tick with the game while the unit lives (dies: 73, 76; revived: 74).
#include <memory>
#include <vector>

#include "Game/AI/Motivation/MotivationModifier.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game::AI {

class MotivationModifierExtender : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "motivationmodifier";
    static constexpr std::size_t RESERVED = 8;

    MotivationModifierExtender();
    ~MotivationModifierExtender() override;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new MotivationModifierExtender; }

    // The entity's extender, or null.
    static MotivationModifierExtender* Find(const xEntity::eEntity* entity);

    // True when every modifier agrees that the unit may leave safety mode (an empty list agrees).
    bool CheckAll() const;
    bool IsEntityDead() const { return m_isEntityDead; }
    const std::vector<std::unique_ptr<MotivationModifier>>& Modifiers() const { return m_modifiers; }
    // The last modifier of that registered name, or null.
    MotivationModifier* FindLast(const string& name) const;

    void OnNotify(xEntity::eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    void LoadModifiers(xIo::xSdl::eReader& reader);
    void SetOwners();

    bool m_isEntityDead = false;
    std::vector<std::unique_ptr<MotivationModifier>> m_modifiers;
};

}  // namespace Game::AI
