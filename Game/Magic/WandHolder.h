#pragma once
// The interface's hold on the wand being aimed: Take makes a wand through a caster (releasing the
// one held), Release hands it back to its caster, Cast casts it. The result flag records how the
// wand ended: 1 when it was replaced, the negated cast result after a cast, or the flag Release
// was given. Every operation is safe without a wand.
#include <vector>

#include "engine/core/Tag.h"

namespace Game::EntitySelect {
struct SelectionItem;
}

namespace Game::Magic {

class SpellCaster;
class Spell;
class Wand;
struct SpellCastContext;

class WandHolder {
public:
    WandHolder() = default;
    ~WandHolder() { Release(0); }
    WandHolder(const WandHolder&) = delete;
    WandHolder& operator=(const WandHolder&) = delete;

    // True when the caster made a wand for the spell.
    bool Take(SpellCaster& caster, eTag spell);
    void Release(int flag);
    bool Cast();

    bool CanCastNow() const;
    bool CanCastIn(const SpellCastContext& context) const;
    void FilterCandidates(std::vector<EntitySelect::SelectionItem>& candidates) const;
    void SetTarget(const SpellCastContext& context);
    void Unfreeze();
    const Spell* GetSpell() const;
    // The zero tag without a wand.
    eTag SpellName() const;
    bool IsInstant() const;
    // Null without a wand.
    SpellCastContext* Context() const;

    Wand* Held() const { return m_wand; }
    int Result() const { return m_result; }

private:
    Wand* m_wand = nullptr;
    SpellCaster* m_caster = nullptr;
    int m_result = 0;
};

}  // namespace Game::Magic
