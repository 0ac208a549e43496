/*
 * Turns the arrival of a missile into spell casts. Flight, aiming and the arrival test come from
 * Missile, whose Step calls the Hit override here. The spell name is the only state added, and
 * storing, loading and instancing handle it on top of the base's own work.
 */
#include "Game/Weapon/MagicMissile.h"

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/Magic/Spells.h"
#include "Game/Magic/SpellCastContext.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Magic {

MagicMissile* MagicMissile::FromEntity(const xEntity::eEntity* entity) { return FindExtender<MagicMissile>(entity); }

void MagicMissile::Hit() {
    const std::vector<DamageRecord>& records = GetDamage();
    if (records.empty()) return;
    for (const DamageRecord& record : records) {
        // The first record's attacker casts for every record, so without it or its nationality no
        // spell is cast. The experience below goes to each record's own attacker instead.
        xEntity::eEntity* caster = records.front().attacker.Get();
        const EntityNationality* nationality = EntityNationality::Find(caster);
        if (!caster || !nationality) continue;
        const Spell* spell = FindSpell(eTag(m_spellName));
        if (!spell) {
            xConsole::eWriter(xConsole::MODE_ERROR) << "spell \"" << m_spellName << "\" was not found!" << xConsole::endl;
            continue;
        }
        xConsole::eWriter(xConsole::MODE_INFO) << "magic missile hit!" << xConsole::endl;
        SpellCastContext context(nationality->GetFatherland(), 1, GetTargetPoint());
        context.AddTarget(record.target.Get());
        spell->Apply(context);
        if (Level* level = FindExtender<Level>(record.attacker.Get())) level->AddExperience(EXPERIENCE);
    }
}

void MagicMissile::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    Missile::Store(writer, prototype);
    writer["spellname"] << m_spellName << xIo::xSdl::endl;
}

void MagicMissile::LoadIt(xIo::xSdl::eReaderIterator& it) {
    // Other keys go on to the base, which leaves those it does not know unconsumed.
    if (it.Named() && it.Token() == "spellname") {
        it.consumed = 1;
        it.reader >> m_spellName;
        return;
    }
    Missile::LoadIt(it);
}

void MagicMissile::MakeInstance(const eResource* prototype, unsigned long flags) {
    Missile::MakeInstance(prototype, flags);
    // The base has copied only its own fields. A prototype that is a plain missile leaves the name
    // as it is.
    if (const auto* source = dynamic_cast<const MagicMissile*>(prototype); source && source != this) m_spellName = source->m_spellName;
}

}  // namespace Game::Magic
