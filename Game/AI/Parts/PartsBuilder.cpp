/*
 * Runs a building's call for a party, from opening through gathering candidates and picks to the
 * release of the heroes. ActivateCasting announces the building to the parts observer, AddHero and
 * AddMember then fill the candidate list and the picks, and DeactivateCasting hands the picks to
 * the observer, notifies whoever is left and empties both. The list can hold null places, so code
 * walking it must test each entry. The flag m_hasCasting and the observer's entry for the kingdom
 * are set and cleared together, provided an observer and a kingdom are found.
 */
#include "Game/AI/Parts/PartsBuilder.h"

#include <algorithm>

#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/Parts/PartyEventData.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Nationality/RequireFatherland.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/dda/Context.h"
#include "engine/dda/Type.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

namespace {

constexpr const char* BUILDER_SOURCE = "AI/Parts/Management/PartsBuilder";

// The quiet lookup behind the static tests: a building without a builder simply answers false,
// whereas FromEntity treats it as an error.
const PartsBuilder* BuilderOf(const xEntity::eEntity* entity) { return entity ? FindExtender<PartsBuilder>(entity) : nullptr; }

// The command pages are offered in the editor only (its page, not a load or store of the level).
bool EditingPage() {
    const xDda::eContext* context = xDda::eContext::current;
    // Without a current context the page counts as closed.
    return context && context->Has(0x800) && !context->Has(0x10000);
}

}  // namespace

PartsBuilder::PartsBuilder() { m_heroes.reserve(HEROES_RESERVE); }

PartsBuilder* PartsBuilder::FromEntity(const xEntity::eEntity* entity) {
    if (!entity) return nullptr;
    return RequireExtender<PartsBuilder>(entity, BUILDER_SOURCE, __LINE__, MissingExtenderText("PartsBuilder"));
}

bool PartsBuilder::HasCasting(const xEntity::eEntity* entity) {
    const PartsBuilder* builder = BuilderOf(entity);
    return builder && builder->m_hasCasting;
}

bool PartsBuilder::CanAddMember(const xEntity::eEntity* entity) {
    const PartsBuilder* builder = BuilderOf(entity);
    return builder && builder->CanAddMember();
}

bool PartsBuilder::CanCreateParty(const xEntity::eEntity* entity) {
    const PartsBuilder* builder = BuilderOf(entity);
    return builder && builder->CanCreateParty();
}

bool PartsBuilder::CanActivateCasting(const xEntity::eEntity* entity) {
    const PartsBuilder* builder = BuilderOf(entity);
    return builder && builder->CanActivateCasting();
}

bool PartsBuilder::CanActivateCasting() const {
    // The building's own open call settles the answer before the observer is asked about the rest
    // of the kingdom.
    if (m_hasCasting) return false;
    const PartsObserver* observer = PartsObserver::Get();
    const KingdomDescriptor* kingdom = RequireFatherland(Owner(), BUILDER_SOURCE, __LINE__);
    return observer && kingdom && observer->CanStartCasting(*kingdom);
}

void PartsBuilder::ActivateCasting() {
    m_hasCasting = true;
    PartsObserver* observer = PartsObserver::Get();
    const KingdomDescriptor* kingdom = RequireFatherland(Owner(), BUILDER_SOURCE, __LINE__);
    // The observer now holds this building as the kingdom's builder until DeactivateCasting clears
    // it.
    if (observer && kingdom) observer->SetBuilder(*kingdom, Owner());
}

// The order matters: the party is made while the picks still exist, its members leave the list
// before the release loop, and Clear comes last. With A, B and C listed and A and B picked,
// success makes a party of A and B, and only C is notified by the loop below. Without success all
// three are.
void PartsBuilder::DeactivateCasting(bool success) {
    m_hasCasting = false;
    PartsObserver* observer = PartsObserver::Get();
    const KingdomDescriptor* kingdom = RequireFatherland(Owner(), BUILDER_SOURCE, __LINE__);
    if (observer && kingdom) {
        observer->ClearBuilder(*kingdom);
        if (success) {
            // A copy, because the loop below removes members from m_data while it still reads the
            // slots.
            const PartyData picks = m_data;
            observer->CreateParty(*kingdom, picks);
            // The new party's members are no longer candidates: they are not released below.
            for (int i = 0; i < PartyData::SLOTS; ++i) {
                // An occupied slot can still yield no entity, hence the second test.
                xEntity::eEntity* member = picks.Slot(i).IsOccupied() ? picks.Slot(i).Owner() : nullptr;
                if (!member) continue;
                m_data.Remove(member);
                const auto entry = std::find(m_heroes.begin(), m_heroes.end(), member);
                if (entry != m_heroes.end()) *entry = nullptr;
            }
        }
    }
    // Walks a copy of the list, so a hero that reacts by taking itself off the list does not
    // disturb the loop.
    for (xEntity::eEntity* hero : Utility::EntitySmartVector(m_heroes))
        if (hero) xEntity::eNotify(NC_CASTING_ENDED).Send(hero);
    // Sent for a failed call as well, with the result in its data. The listed heroes have been
    // notified by then, but the list is not yet emptied.
    eEvent(PartsObserver::EV_CALL_CLOSED, new CallClosedEventData(success)).Send();
    Clear();
}

bool PartsBuilder::AddHero(xEntity::eEntity* hero) {
    // The whole list first: a hero listed behind a gap must not be listed twice.
    if (!hero || m_heroes.Contains(hero)) return false;
    // Fills the first gap before growing the list: adding C to [A, null, B] gives [A, C, B].
    const auto empty = std::find(m_heroes.begin(), m_heroes.end(), nullptr);
    if (empty != m_heroes.end())
        *empty = hero;
    else
        m_heroes.push_back(hero);
    return true;
}

bool PartsBuilder::RemoveHero(const xEntity::eEntity* hero) {
    if (!hero) return false;
    // The pick goes first, whether or not the hero is listed, so no pick is left behind when the
    // search below finds nothing.
    m_data.Remove(hero);
    // The place is set to null, not erased, so the other heroes keep their positions and AddHero
    // can use the gap again.
    const auto entry = std::find(m_heroes.begin(), m_heroes.end(), hero);
    if (entry == m_heroes.end()) return false;
    *entry = nullptr;
    return true;
}

xEntity::eEntity* PartsBuilder::FindHeroByActorId(int actorId) const {
    // Only the low 16 bits count: 0x50012 finds the hero with actor id 0x0012. The cast comes
    // first so that a negative id is masked as an unsigned number.
    const unsigned id = static_cast<unsigned>(actorId) & 0xFFFFu;
    for (xEntity::eEntity* hero : m_heroes)
        if (hero && hero->ActorId() == id) return hero;
    return nullptr;
}

bool PartsBuilder::AddMember(int actorId, int rank) {
    xEntity::eEntity* hero = FindHeroByActorId(actorId);
    // Only a listed candidate can be picked. The party data has the last word and may refuse the
    // member.
    return hero && m_data.Add(PartyMember(rank, hero));
}

// Takes back the pick only: the hero stays listed and can be picked again with another rank.
bool PartsBuilder::RemoveMember(int actorId) {
    xEntity::eEntity* hero = FindHeroByActorId(actorId);
    return hero && m_data.Remove(hero);
}

// List and picks are emptied together, since a pick must come from a listed candidate.
void PartsBuilder::Clear() {
    m_heroes.clear();
    m_data.ClearAll();
}

void PartsBuilder::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    // Asks for the editor's notifications once attached, so that the command page can be handled.
    if (notify.Code() == xEntity::NC_Attach::ID) Notify(xEntity::NC_Dda::ID);
}

void PartsBuilder::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    if (!EditingPage() || !Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("add member", xDda::Type<string>()); function) {
        // Starts below the valid range, so a command completed without a rank is answered as
        // invalid and not taken as rank 0.
        int rank = -1;
        int actorId = 0;
        if (Utility::DDAParamInt("rank", &rank)) Utility::DDAReadInt(&rank);
        if (Utility::DDAParamInt("actor id", &actorId)) Utility::DDAReadInt(&actorId);
        if (Utility::DDAFunctionPopContext()) {
            if (rank < 0)
                Utility::DDAReturnString("invalid rank, uses: (rank >= 0)");
            else if (FindHeroByActorId(actorId)) {
                AddMember(actorId, rank);
                Utility::DDAReturnString("member added");
            } else
                Utility::DDAReturnString(format("hero not found, id %1%", actorId).str());
        }
    }
    if (Utility::DDAFunction function("remove member", xDda::Type<string>()); function) {
        int actorId = 0;
        if (Utility::DDAParamInt("actor id", &actorId)) Utility::DDAReadInt(&actorId);
        if (Utility::DDAFunctionPopContext())
            Utility::DDAReturnString(RemoveMember(actorId) ? string("member removed") : format("member not found, id %1%", actorId).str());
    }
    if (Utility::DDAFunction function("activate casting", xDda::Type<string>()); function) {
        if (Utility::DDAFunctionPopContext()) {
            // An open call is left untouched, so its candidates and picks survive a repeated
            // command. The answer is the same either way.
            if (!m_hasCasting) ActivateCasting();
            Utility::DDAReturnString("casting activated");
        }
    }
    if (Utility::DDAFunction function("deactivate casting", xDda::Type<string>()); function) {
        bool success = false;
        if (Utility::DDAParamBool("success", &success)) Utility::DDAReadBool(&success);
        if (Utility::DDAFunctionPopContext()) {
            // Skipped when no call is open, so a stray command sends no closing event.
            if (m_hasCasting) DeactivateCasting(success);
            Utility::DDAReturnString("casting deactivated");
        }
    }
}

void PartsBuilder::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer["has_casting"] << m_hasCasting << xIo::xSdl::endl;
    writer.begb("heroes") << xIo::xSdl::endl;
    // Gaps are not written: [A, null, B] is saved as two ids and comes back without the empty
    // place.
    for (const xEntity::eEntity* hero : m_heroes)
        if (hero) Utility::StoreEntityIdLine(writer, hero);
    writer.endbl();
    writer.begb("party_data") << xIo::xSdl::endl;
    m_data.Save(writer);
    writer.endbl();
}

void PartsBuilder::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("has_casting")) {
        reader >> m_hasCasting;
    } else if (cursor.Accept("heroes")) {
        // The block replaces the list instead of adding to it, including heroes copied from a
        // prototype.
        m_heroes.clear();
        while (!reader.End()) {
            eEntityObjectId id;
            // An id that cannot be read or found gives null. It is reported on the console and
            // skipped, and the remaining ids still load. Going through AddHero keeps an id that
            // occurs twice from being listed twice.
            xEntity::eEntity* hero = Utility::ReadObjectId(reader, id) ? xEntity::Find(id) : nullptr;
            if (hero)
                AddHero(hero);
            else
                xConsole::eWriter(xConsole::MODE_ERROR) << "PartsBuilder::Load() <hero not found, id " << std::to_string(id.Value()) << ">."
                                                        << xConsole::endl;
        }
    } else if (cursor.Accept("party_data")) {
        m_data.Load(reader);
    }
    xEntity::eExtender::LoadIt(it);
}

void PartsBuilder::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const PartsBuilder* source = Utility::PrototypeAs<PartsBuilder>(prototype);
    // A prototype of another kind, or the object itself, leaves the fields as they are.
    if (!source || source == this) return;
    m_hasCasting = source->m_hasCasting;
    m_heroes = source->m_heroes;
    m_data = source->m_data;
}

}  // namespace Game::AI
