/*
 * Aims one spell for its caster and casts it. A wand holds a cast context, started from the
 * caster's cast point or given whole by SetTarget, and lets the spell judge and apply it. Wands
 * enter a shared live list on construction and leave it on destruction, which lets a dying caster
 * find its own. A visual, when there is one, shows whether the cast is possible now.
 */
#include "Game/Magic/Wand.h"

#include <algorithm>

#include "Game/EntitySelect/SelectionType.h"
#include "Game/Magic/CulldownManager.h"
#include "Game/Magic/MagicCursor.h"
#include "Game/Magic/Spell.h"
#include "Game/Magic/SpellCaster.h"
#include "Game/Magic/SpellTargets.h"
#include "Game/Utility/SelectionItem.h"

namespace Game::Magic {

namespace {

constexpr float COOLING_EPSILON = 1.1920929e-7f;

std::vector<Wand*>& Live() {
    static std::vector<Wand*> wands;
    return wands;
}

}  // namespace

const std::vector<Wand*>& Wand::LiveWands() { return Live(); }

Wand::Wand(SpellCaster& caster, GameEntitySelectionControl* selection, const Spell& spell)
    : m_spell(&spell), m_context(caster.GetCasterKingdom(), caster.GetCastValue(), Vec3()), m_caster(&caster),
      m_selection(selection) {
    // The point is set first because the visual is built from the context.
    m_context.point = CursorPoint();
    if (caster.GetCastValue() == 0) m_visual = std::make_unique<WandVisual>(spell, m_context);
    // Registered last, so a constructor that throws earlier leaves no dead pointer in the list.
    Live().push_back(this);
}

Wand::~Wand() {
    m_visual.reset();
    std::erase(Live(), this);
}

void Wand::UpdateCursor() {
    if (m_visual) m_visual->Update();
}

void Wand::SetTarget(const SpellCastContext& target) {
    m_context.point = target.point;
    m_context.targets = target.targets;
    m_context.kingdom = target.kingdom;
    m_context.value = target.value;
    // From here on RestartAim refuses, so the given target is not replaced by the cursor's.
    m_frozen = true;
    UpdateCastability();
}

bool Wand::CanCastNow() const { return m_spell->CanCast(m_context); }

bool Wand::CanCastIn(const SpellCastContext& context) const { return m_spell->CanCast(context); }

bool Wand::Cast() { return m_spell->Apply(m_context); }

void Wand::FilterCandidates(std::vector<EntitySelect::SelectionItem>& candidates) const {
    m_spell->FilterCandidates(candidates, m_context);
}

std::vector<xEntity::eEntity*> Wand::OrderCandidates(const std::vector<xEntity::eEntity*>& entities) const {
    // Lower ranks come first. For a building, an unfit entity, unit A and unit B the ranks are 1,
    // 2, 0, 0, giving A, B, the building, the unfit one; the stable sort keeps A before B.
    auto priority = [&](const xEntity::eEntity* entity) {
        if (!IsValidTargetForKingdom(entity, m_context.kingdom, m_spell->target, m_spell->filter)) return 2;
        const int kind = EntitySelect::GetSelectionType(entity).kind;
        if (kind == EntitySelect::KIND_UNIT) return 0;
        if (kind == EntitySelect::KIND_BUILDING) return 1;
        return 2;
    };
    std::vector<std::pair<int, xEntity::eEntity*>> ranked;
    ranked.reserve(entities.size());
    for (xEntity::eEntity* entity : entities) ranked.emplace_back(priority(entity), entity);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<xEntity::eEntity*> ordered;
    ordered.reserve(ranked.size());
    for (const auto& [rank, entity] : ranked) ordered.push_back(entity);
    return ordered;
}

eTag Wand::SpellName() const { return m_spell->name; }

bool Wand::IsInstant() const { return m_spell->instant; }

void Wand::UpdateCastability() {
    if (!m_visual) return;
    CulldownManager* culldowns = CulldownManager::Get();
    // Without a manager the spell counts as cooled down.
    const float cooling = culldowns ? culldowns->GetCulldownFraction(m_spell->name) : 0.0f;
    const bool castable = CanCastNow() && cooling < COOLING_EPSILON;
    // The cursor is touched only when the answer changes.
    if (castable == m_visual->castable) return;
    m_visual->castable = castable;
    UnlockCursor();
    SetCursorState(castable ? CURSOR_CASTABLE : CURSOR_NOT_CASTABLE);
    RedrawCursor();
}

bool Wand::RestartAim() {
    if (m_frozen) return false;
    m_context.ClearTargets();
    m_context.point = CursorPoint();
    return true;
}

Vec3 Wand::CursorPoint() const {
    // Needs a wand that still has its caster; the fourth component is dropped.
    const std::array<float, 4> point = m_caster->GetCastPoint();
    return Vec3(point[0], point[1], point[2]);
}

}  // namespace Game::Magic
