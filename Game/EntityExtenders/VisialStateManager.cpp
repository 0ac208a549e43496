/*
 * Shows a building's state through the effects, animations and texture modes its definition lists.
 * Reports of health and of heroes coming or going record state tags and mark them dirty; the next
 * quant drops the visuals the tags no longer allow, then starts those they enable. A visual may
 * first wait for its piece of the building and then for a delay; quants, newly linked pieces,
 * detached entities and animation ends move it on. Active visuals point into the description list,
 * so that list must not change while a visual is held.
 */
#include "Game/EntityExtenders/VisialStateManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Game/Buildings/BuildingPiece.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/NamedId.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Animation.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Linking.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Placer.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/TexModder.h"
#include "engine/io/NameItem.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/State.h"

namespace Game {

namespace {

// Delays in seconds up to this size count as none.
constexpr float VISUAL_DELAY_EPSILON = 1.1920929e-7f;

bool TagListHolds(const std::vector<eTag>& list, const eTag& tag) { return std::find(list.begin(), list.end(), tag) != list.end(); }

// An empty list shares nothing: a description without "enable" tags is not started, and one
// without "disable" tags is not blocked.
template <class Tags>
bool TagListSharesAny(const std::vector<eTag>& list, const Tags& tags) {
    for (const eTag& tag : tags)
        if (TagListHolds(list, tag)) return true;
    return false;
}

// Tags are appended, so a key given twice in one block adds to the list instead of replacing it.
void ReadVisualTagList(xIo::xSdl::eReader& reader, std::vector<eTag>& tags) {
    while (!reader.End()) {
        eTag tag;
        reader >> tag;
        tags.push_back(tag);
    }
}

// Brings a ref into the form in which FindPiece compares it with the model id of a linked entity.
std::string VisualRefPath(std::string text) {
    for (char& c : text) {
        if (c == '\\') c = '/';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Now plus trunc(seconds * 1000) ms on the wrapping game clock; a definition's absurd delay is held
// within the clock's range rather than overflowing the conversion.
uint32_t VisualDeadline(float seconds) {
    double ms = std::trunc(static_cast<double>(seconds * 1000.0f));
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0. At
    // clock 10000 a delay of 1.5 s gives 11500.
    if (!(ms > 0.0)) ms = 0.0;
    if (ms > 4294967295.0) ms = 4294967295.0;
    return eQuantImpl::current + static_cast<uint32_t>(ms);
}

void ApplyTexMode(xEntity::eEntity* entity, const eTag& mode) {
    if (auto* modder = FindExtender<xEntity::eTexModder>(entity)) modder->Single(mode);
}

}  // namespace

const eTag& VisialStateManager::BUILDING() { static const eTag tag("BUILDING"); return tag; }
const eTag& VisialStateManager::BROKING() { static const eTag tag("BROKING"); return tag; }
const eTag& VisialStateManager::ENTERING_HERO() { static const eTag tag("ENTERING_HERO"); return tag; }
const eTag& VisialStateManager::EXITING_HERO() { static const eTag tag("EXITING_HERO"); return tag; }
const eTag& VisialStateManager::IDLE() { static const eTag tag("IDLE"); return tag; }
const eTag& VisialStateManager::PEOPLE_INSIDE() { static const eTag tag("PEOPLE_INSIDE"); return tag; }
const eTag& VisialStateManager::NO_PEOPLE_INSIDE() { static const eTag tag("NO_PEOPLE_INSIDE"); return tag; }

void VisialStateManager::CreateStateTags() {
    // Calling each accessor once makes its tag now instead of at some later first use.
    BUILDING(), BROKING(), ENTERING_HERO(), EXITING_HERO(), IDLE(), PEOPLE_INSIDE(), NO_PEOPLE_INSIDE();
    // The developers' switch to see the states; no behaviour hangs on it.
    LocalTunable(xSet::RegisterBool("zqBuildingShowVisState", false));
}

// The id counts for running animations only, and StartVisual replaces it with that of the
// description's ref before one runs.
VisialStateManager::ActiveVisual::ActiveVisual() : notifyId(eNamedIdBase::Register("dummyEvent")) {}

VisialStateManager::VisialStateManager() : m_mainState(IDLE()), m_peopleState(NO_PEOPLE_INSIDE()) {
    m_descs.reserve(4);
    m_active.reserve(4);
}

VisialStateManager* VisialStateManager::Get(const xEntity::eEntity* entity) { return FindExtender<VisialStateManager>(entity); }

// --- reports ----------------------------------------------------------------------------------------

void VisialStateManager::OnHero(const eTag& event, int count) {
    m_heroEvent = event;
    m_peopleState = count > 0 ? PEOPLE_INSIDE() : NO_PEOPLE_INSIDE();
    m_dirty = true;
}

void VisialStateManager::OnHeroEntered(int count) { OnHero(ENTERING_HERO(), count); }

void VisialStateManager::OnHeroExited(int count) { OnHero(EXITING_HERO(), count); }

void VisialStateManager::SetHealth(float health) {
    m_health = health;
    // Each report at or above the idle health sets the return to idle anew: with an idle delay of
    // 2 s, reports at 1000 and 1500 ms give a deadline of 3500. An idle building needs no
    // deadline.
    if (health >= m_idleHealth && !(m_mainState == IDLE())) m_idleDeadline = VisualDeadline(m_idleDelay);
}

void VisialStateManager::SetBuildingHealth(float health) {
    // The state must change before SetHealth is called, which schedules the return to idle only
    // for a state other than IDLE.
    m_mainState = BUILDING();
    m_dirty = true;
    SetHealth(health);
}

void VisialStateManager::SetBrokingHealth(float health) {
    // Set before SetHealth for the same reason as in SetBuildingHealth.
    m_mainState = BROKING();
    m_dirty = true;
    SetHealth(health);
}

std::string VisialStateManager::GetStateDescription() const {
    return m_mainState.str() + " ; " + m_peopleState.str() + " ; " + m_heroEvent.str() + " ;";
}

bool VisialStateManager::IsReferenced(const xEntity::eEntity* entity) const {
    if (!entity) return false;
    for (const ActiveVisual& visual : m_active)
        if (visual.target.Get() == entity) return true;
    const std::string resource = entity->RawId().ResourceName();
    // Without the test for an empty ref, an entity with no resource name would match every
    // description that leaves its ref out.
    for (const VisualDesc& desc : m_descs)
        if (!desc.ref.str().empty() && desc.ref.str() == resource) return true;
    return false;
}

// --- the quant --------------------------------------------------------------------------------------

void VisialStateManager::RemoveActive(std::size_t index) {
    // The order of the active visuals does not matter: the last one takes the place.
    if (index + 1 != m_active.size()) m_active[index] = std::move(m_active.back());
    m_active.pop_back();
}

void VisialStateManager::Quant() {
    // A deadline of 0 means that none is set. The change to idle comes first, so the passes below
    // already work with the new state.
    if (!(m_mainState == IDLE()) && m_idleDeadline != 0 && eQuantImpl::current >= m_idleDeadline) {
        m_idleDeadline = 0;
        m_mainState = IDLE();
        m_dirty = true;
    }
    // Both hero tags are in this set although the event itself lasts one pass. A visual enabled
    // only by ENTERING_HERO would otherwise be stopped at the quant after it started.
    const TagList kept = [&] {
        TagList tags;
        tags.Add(m_mainState);
        tags.Add(m_peopleState);
        tags.Add(ENTERING_HERO());
        tags.Add(EXITING_HERO());
        return tags;
    }();
    // Going from the back is what makes RemoveActive usable here: the visual it moves into the gap
    // comes from the end and has been looked at already.
    for (std::size_t i = m_active.size(); i-- > 0;) {
        ActiveVisual& visual = m_active[i];
        // A disable tag outweighs an enable tag.
        if (TagListSharesAny(visual.desc->enable, kept) && !TagListSharesAny(visual.desc->disable, kept)) continue;
        StopVisual(visual);
        RemoveActive(i);
    }
    if (m_dirty) {
        // This set holds the actual event only. When a hero enters an idle building and the count
        // is 1, it is IDLE, PEOPLE_INSIDE and ENTERING_HERO.
        TagList states;
        states.Add(m_mainState);
        states.Add(m_peopleState);
        if (!(m_heroEvent == eTag::ZERO)) states.Add(m_heroEvent);
        m_heroEvent = eTag::ZERO;
        m_dirty = false;
        StartMatching(states);
    }
    // Retries the visuals that wait for a piece or a delay. READY after a try means there is
    // nothing left to follow: the visual was done in one step, could not start, or the scene is
    // unloading.
    for (std::size_t i = m_active.size(); i-- > 0;) {
        if (m_active[i].status == ActiveVisual::RUNNING) continue;
        TryVisual(m_active[i]);
        if (m_active[i].status == ActiveVisual::READY) RemoveActive(i);
    }
}

void VisialStateManager::StartMatching(const TagList& states) {
    std::vector<ActiveVisual> fresh;
    for (const VisualDesc& desc : m_descs) {
        if (!TagListSharesAny(desc.enable, states)) continue;
        const auto same = [&](const ActiveVisual& v) { return v.desc == &desc; };
        // A single description is skipped while a visual of it is held, waiting ones included.
        // Without the flag, each dirty quant that enables the description starts one more.
        if (desc.single && (std::any_of(m_active.begin(), m_active.end(), same) || std::any_of(fresh.begin(), fresh.end(), same)))
            continue;
        ActiveVisual visual;
        visual.desc = &desc;
        TryVisual(visual);
        // A visual that is READY here has finished or failed and is not held.
        if (visual.status != ActiveVisual::READY) fresh.push_back(std::move(visual));
    }
    for (ActiveVisual& visual : fresh) m_active.push_back(std::move(visual));
}

// Looks through the entities linked to the building; the first match decides, and it must be a
// piece that is already built. For an effect the ref names a bone of the piece, for an animation
// it names the piece's model. With no such piece the visual waits and is tried again.
void VisialStateManager::FindPiece(ActiveVisual& visual) {
    const VisualDesc& desc = *visual.desc;
    xEntity::eEntity* found = nullptr;
    if (const xEntity::eLinker* linker = xEntity::Linker(Owner())) {
        for (xEntity::eEntity* linked : linker->Linked()) {
            if (desc.kind == VisualDesc::KIND_EFFECT ? xBone::eBone::Find(linked->Skeleton(), desc.ref) != nullptr
                                                     : linked->ModelId().Text() == desc.refPath) {
                found = linked;
                break;
            }
        }
    }
    const BuildingPiece* piece = BuildingPiece::FromEntity(found);
    if (piece && piece->IsBuilt()) {
        visual.target = found;
        visual.status = ActiveVisual::READY;
    } else {
        visual.status = ActiveVisual::WAITING_PIECE;
    }
}

// Takes a visual as far as it can go in one call: find the piece, wait out the delay, start. The
// status carries it from step to step, so a visual with its piece present and no delay starts at
// once. A texture mode for the whole building needs no piece.
void VisialStateManager::TryVisual(ActiveVisual& visual) {
    const VisualDesc& desc = *visual.desc;
    if ((visual.status == ActiveVisual::READY || visual.status == ActiveVisual::WAITING_PIECE) && !visual.target.Get() &&
        desc.kind != VisualDesc::KIND_TEXMODE_WHOLE)
        FindPiece(visual);
    // This test must stand before the one for an elapsed delay. That one sets READY again, and the
    // other order would draw a new delay each time the old one ran out.
    if (visual.status == ActiveVisual::READY && desc.delay + desc.rndAdd > VISUAL_DELAY_EPSILON) {
        const uint32_t r = (xRnd::randomizer->Step() >> 8) % 100;
        // r runs from 0 to 99, so the addition stays just short of the full rndAdd: delay 0.5,
        // rndAdd 2.0 and r 25 give 1.0 s.
        const float d = desc.delay + desc.rndAdd * static_cast<float>(r) * 0.01f;
        if (d > VISUAL_DELAY_EPSILON) {
            visual.startAt = VisualDeadline(d);
            visual.status = ActiveVisual::WAITING_DELAY;
        }
    }
    if (visual.status == ActiveVisual::WAITING_DELAY && (visual.startAt == 0 || eQuantImpl::current >= visual.startAt)) {
        visual.startAt = 0;
        visual.status = ActiveVisual::READY;
    }
    // While the scene unloads nothing new starts; the status stays READY and the callers let the
    // visual go.
    if (visual.status == ActiveVisual::READY && !xScene::state.Unloading()) StartVisual(visual);
}

// Leaves the visual RUNNING when something was started that must be followed or stopped later,
// else READY, which makes the callers drop it.
void VisialStateManager::StartVisual(ActiveVisual& visual) {
    const VisualDesc& desc = *visual.desc;
    xEntity::eEntity* piece = visual.target.Get();
    switch (desc.kind) {
        case VisualDesc::KIND_TEXMODE_WHOLE:
            // The mode is remembered so that OnDownlink can give it to pieces linked later.
            // Stopping visuals does not take it back; it stays until another mode replaces it.
            if (!(m_texMode == desc.name)) {
                m_texMode = desc.name;
                if (const auto* placer = xEntity::Placer(Owner()))
                    for (xEntity::eEntity* placed : placer->PlacedEntities()) ApplyTexMode(placed, m_texMode);
            }
            visual.status = ActiveVisual::READY;
            break;
        case VisualDesc::KIND_EFFECT: {
            // The piece may have gone during the delay, so the piece and its bone are looked up
            // again; without them the visual is given up.
            xBone::eBone* bone = piece ? xBone::eBone::Find(piece->Skeleton(), desc.ref) : nullptr;
            xEntity::eEntity* effect = nullptr;
            if (bone) effect = xEntity::eSpawn(xEntity::xRaw::eId(desc.name)).Manager(3).Position(bone->WorldPosition()).Entity();
            if (!effect) {
                visual.status = ActiveVisual::READY;
                break;
            }
            effect->Storeable(false);
            // StopVisual finds the effect to delete through this link.
            visual.spawned = effect;
            xEntity::eLinking(effect, bone, xEntity::UT_VISUAL_STATE);
            visual.status = ActiveVisual::RUNNING;
            break;
        }
        case VisualDesc::KIND_ANIMATION: {
            // The ref serves twice: as the model of the piece, and as the name of the notification
            // by which OnAnimationEnd recognises this visual.
            visual.notifyId = eNamedIdBase::Register(desc.ref.str());
            xBone::eAnimationSystem* animations = piece ? xEntity::Animations(piece) : nullptr;
            bool started = false;
            if (animations) {
                // The animation is taken from the piece's own folder: the folder part of its
                // resource name with the animation's name appended.
                animations->Add(xIo::GetItem(piece->RawId().ResourceName(), xIo::IO_FOLDER) + desc.name.str());
                started = animations->Start(desc.name, xBone::ANM_START, 1.0f, eNamedId(desc.ref.str())) != nullptr;
            }
            visual.status = started ? ActiveVisual::RUNNING : ActiveVisual::READY;
            break;
        }
        default: break;
    }
}

void VisialStateManager::StopVisual(ActiveVisual& visual) {
    const int was = visual.status;
    // The status changes and the links are cut before the effect is deleted or the animation
    // stopped. A detach notice arriving meanwhile then makes ReleaseLinksTo pass over this visual,
    // and the list does not change under the caller's reference.
    visual.status = ActiveVisual::READY;
    if (was == ActiveVisual::RUNNING) {
        if (visual.desc->kind == VisualDesc::KIND_EFFECT) {
            if (xEntity::eEntity* effect = visual.spawned.Get()) {
                visual.spawned.Unlink();
                visual.target.Unlink();
                xEntity::Delete(effect, 0);
            }
        } else if (visual.desc->kind == VisualDesc::KIND_ANIMATION) {
            if (xEntity::eEntity* piece = visual.target.Get()) {
                visual.spawned.Unlink();
                visual.target.Unlink();
                if (xBone::eAnimationSystem* animations = xEntity::Animations(piece)) animations->Stop(visual.desc->name);
            }
        }
    } else {
        // A visual that was still waiting has started nothing, so cutting its links is enough.
        visual.spawned.Unlink();
        visual.target.Unlink();
    }
}

void VisialStateManager::OnDownlink(xEntity::eEntity* linked) {
    // The new entity may be the piece a visual waits for, so those visuals are tried now instead
    // of at the next quant.
    for (std::size_t i = m_active.size(); i-- > 0;) {
        if (m_active[i].status != ActiveVisual::WAITING_PIECE) continue;
        TryVisual(m_active[i]);
        if (m_active[i].status == ActiveVisual::READY) RemoveActive(i);
    }
    // Brings the newcomer to the texture mode the rest of the building already shows.
    if (linked && !(m_texMode == eTag::ZERO)) ApplyTexMode(linked, m_texMode);
}

void VisialStateManager::ReleaseLinksTo(const xEntity::eEntity* entity) {
    if (!entity) return;
    for (std::size_t i = m_active.size(); i-- > 0;) {
        ActiveVisual& visual = m_active[i];
        // The entity may be the piece that carries the visual or the spawned effect itself;
        // waiting visuals are left alone.
        if (visual.status != ActiveVisual::RUNNING || (visual.target.Get() != entity && visual.spawned.Get() != entity)) continue;
        // Without detachOff, whatever was started is left as it is and merely no longer followed.
        if (visual.desc->detachOff) StopVisual(visual);
        if (visual.desc->looped) {
            // The target must be empty for the restart, because TryVisual looks for a piece only
            // when it has none.
            visual.spawned.Unlink();
            visual.target.Unlink();
            visual.status = ActiveVisual::WAITING_PIECE;
        } else {
            RemoveActive(i);
        }
    }
}

void VisialStateManager::OnAnimationEnd(int32_t id) {
    if (id == eNamedIdBase::INVALID) return;
    for (std::size_t i = 0; i < m_active.size(); ++i) {
        ActiveVisual& old = m_active[i];
        if (old.status != ActiveVisual::RUNNING || old.desc->kind != VisualDesc::KIND_ANIMATION || old.notifyId != id) continue;
        // A looped animation begins again as a new visual, which finds its piece anew and draws a
        // new delay. It takes the old one's place if it runs or waits; otherwise the old one is
        // removed.
        ActiveVisual fresh;
        fresh.desc = old.desc;
        if (old.desc->looped) {
            TryVisual(fresh);
            if (fresh.status != ActiveVisual::READY) {
                m_active[i] = std::move(fresh);
                return;
            }
        }
        RemoveActive(i);
        // Only the first match is handled, and returning here keeps the forward loop from going on
        // over a changed list.
        return;
    }
}

// --- engine side ----------------------------------------------------------------------------------

void VisialStateManager::OnNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Quant::ID);
            Notify(xEntity::NC_Downlink::ID);
            Notify(xEntity::NC_DownlinkDetach::ID);
            Notify(xEntity::NC_Dda::ID);
            break;
        case xEntity::NC_AfterAttach::ID:
            // Takes over the mode the building already shows, so pieces linked later are given the
            // same one.
            if (const auto* modder = FindExtender<xEntity::eTexModder>(Owner())) m_texMode = modder->Single();
            break;
        case xEntity::NC_Quant::ID: Quant(); break;
        case xEntity::NC_Downlink::ID:
            if (const auto* linked = dynamic_cast<const xEntity::eNotifyEntity*>(&notify)) OnDownlink(linked->Other());
            break;
        case xEntity::NC_DownlinkDetach::ID:
            if (const auto* detached = dynamic_cast<const xEntity::eNotifyEntity*>(&notify)) ReleaseLinksTo(detached->Other());
            break;
        default: break;
    }
}

namespace {

// A data-definition function of one integer parameter and no result: true when it is being
// called, its argument then in `value`.
bool VisualFunctionCalled(const char* function, const char* parameter, int& value) {
    // Set first, so the caller gets 0 when no argument is read.
    value = 0;
    Utility::DDAFunction declared(function, xDda::Type<void>());
    if (!declared) return false;
    if (Utility::DDAParamInt(parameter, &value)) Utility::DDAReadInt(&value);
    return Utility::DDAFunctionPopContext();
}

}  // namespace

void VisialStateManager::DDA_Handle() {
    // The functions below are offered one after another, and the first one being called ends the
    // pass. "health_vis" leaves the main state alone, so by itself it can only schedule the return
    // to idle.
    if (!Utility::DDACloseIfDone()) return;
    int argument = 0;
    if (VisualFunctionCalled("health_vis", "health", argument)) {
        SetHealth(static_cast<float>(argument));
        return;
    }
    if (VisualFunctionCalled("entering_vis", "count", argument)) {
        OnHeroEntered(argument);
        return;
    }
    if (VisualFunctionCalled("exiting_vis", "count", argument)) {
        OnHeroExited(argument);
        return;
    }
    if (Utility::DDAFunction function("state", xDda::Type<string>()); function) {
        if (Utility::DDAFunctionPopContext()) Utility::DDAReturnString(GetStateDescription());
    }
}

void VisialStateManager::Normalise() {
    for (VisualDesc& desc : m_descs) {
        // One visual at a time, stopped when its piece goes: OnAnimationEnd handles a single
        // visual per notification.
        if (desc.kind == VisualDesc::KIND_ANIMATION) desc.detachOff = desc.single = true;
        if (TagListHolds(desc.enable, ENTERING_HERO()) || TagListHolds(desc.enable, EXITING_HERO())) {
            // Quant always counts both hero tags as present, so a looped visual of this kind could
            // go on long after the hero has passed.
            desc.single = true;
            desc.looped = false;
        }
    }
}

void VisialStateManager::LoadIt(xIo::xSdl::eReaderIterator& it) {
    // Done at the end because the flags and tags of a block may come in any order, so a rule can
    // be applied only once everything is read.
    if (it.Last()) Normalise();
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("desc")) {
        VisualDesc& desc = m_descs.emplace_back();
        // The keys "idlehealth" and "idledelay" stand in a desc block but set one value for the
        // whole manager, so the last one read counts.
        it.reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
            // Keys carry values ({delay 0.5}); flags are bare words (looped).
            std::string key;
            if (item.Named())
                key = item.Token();
            else if (!item.First() && !item.Last() && item.reader.Peek() == 1)
                key = item.reader.NextIdentifier();
            else
                return;
            // Marked as read in advance; the last branch takes the mark back for a keyed block
            // that no branch knows. An unknown bare word stays marked, since it has already been
            // taken from the reader.
            item.consumed = 1;
            if (key == "enable") ReadVisualTagList(item.reader, desc.enable);
            else if (key == "disable") ReadVisualTagList(item.reader, desc.disable);
            else if (key == "detachoff") desc.detachOff = true;
            else if (key == "ref") {
                std::string ref;
                item.reader >> ref;
                // Both forms are needed: bones are found by the ref as written, models by the
                // folded path, "Houses\Door" as "houses/door".
                desc.ref = eTag(ref);
                desc.refPath = VisualRefPath(ref);
            } else if (key == "delay") desc.delay = Utility::ReadFiniteFloat(item.reader, "delay");
            else if (key == "rndadd") desc.rndAdd = Utility::ReadFiniteFloat(item.reader, "rndadd");
            else if (key == "name") item.reader >> desc.name;
            else if (key == "looped") desc.looped = true;
            else if (key == "effect") desc.kind = VisualDesc::KIND_EFFECT;
            else if (key == "anim") desc.kind = VisualDesc::KIND_ANIMATION;
            else if (key == "texmode_whole") desc.kind = VisualDesc::KIND_TEXMODE_WHOLE;
            else if (key == "single") desc.single = true;
            else if (key == "idlehealth") m_idleHealth = Utility::ReadFiniteFloat(item.reader, "idlehealth");
            else if (key == "idledelay") m_idleDelay = Utility::ReadFiniteFloat(item.reader, "idledelay");
            else if (item.Named()) item.consumed = 0;
        });
    }
    xEntity::eExtender::LoadIt(it);
}

void VisialStateManager::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* source = Utility::PrototypeAs<VisialStateManager>(prototype);
    if (!source || source == this) return;
    // Only the definition is copied; states, deadlines and active visuals are the instance's own.
    // No visual may be active at this point, as it would point into the list being replaced.
    m_descs = source->m_descs;
    m_idleHealth = source->m_idleHealth;
    m_idleDelay = source->m_idleDelay;
}

}  // namespace Game
