#pragma once
// The base of a unit's motivation modifiers: small objects, made by class name from the unit's
// definition, that watch the unit, push it into its behaviour's safety mode (health or danger
// reflexes) and vote on whether it may leave safety mode again. A modifier hears the events its
// class subscribes to from its construction to its destruction.
#include <memory>

#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/Eventable.h"
#include "engine/core/String.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class MotivationModifier : public Utility::ISDLSerialized, public eEventable {
public:
    MotivationModifier() = default;
    MotivationModifier(const MotivationModifier& other) : Utility::ISDLSerialized(other), eEventable(), m_owner(other.m_owner) {}
    MotivationModifier& operator=(const MotivationModifier&) = delete;
    ~MotivationModifier() override = default;

    // A new modifier with the same settings and owner.
    virtual std::unique_ptr<MotivationModifier> Clone() const = 0;
    // Whether the unit may leave safety mode.
    virtual bool Check() const { return false; }
    // Every game tick of a living unit.
    virtual void Quant() {}
    // The registered name.
    virtual const char* TypeName() const = 0;

    xEntity::eEntity* GetOwner() const { return m_owner; }
    void SetOwner(xEntity::eEntity* owner) { m_owner = owner; }

    void Load(xIo::xSdl::eReader&) override {}
    void Save(xIo::xSdl::eWriter&) const override {}

protected:
    // Whether the reflex may send the unit into safety mode: its behaviour is not there already,
    // it lives, it is not inside a building and it is in no party.
    bool MayPanic() const;
    // Sends the owner's behaviour into safety mode.
    void Panic() const;

private:
    xEntity::eEntity* m_owner = nullptr;
};

}  // namespace Game::AI
