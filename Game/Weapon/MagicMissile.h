#pragma once
// A missile that casts a named spell on what it hits instead of applying its records' logic
// effects (extender "magicmissile"): for each record, with the first record's attacker as the
// caster, the spell is cast at the aim point on the record's target by the caster's kingdom, and
// the attacker earns 20 experience. An unknown spell is reported on the console and passed over.
//
// Saved form: the missile's, and {spellname "fire_ball"}.
#include <string>

#include "Game/Weapon/Missile.h"

namespace Game::Magic {

class MagicMissile : public Missile {
public:
    static constexpr const char* NAME = "magicmissile";
    static constexpr float EXPERIENCE = 20.0f;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static MagicMissile* FromEntity(const xEntity::eEntity* entity);

    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new MagicMissile; }

    const std::string& GetSpellName() const { return m_spellName; }
    void SetSpellName(const std::string& name) { m_spellName = name; }

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

protected:
    void Hit() override;

private:
    std::string m_spellName;
};

}  // namespace Game::Magic
