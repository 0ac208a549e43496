/*
 * Keeps a map of one effect per bone and turns it into views on the owner entity. Spawning either
 * applies the map at once or starts a random delay, which the quant notification ends through
 * Apply; Apply shows the map and fills empty bones from their candidates. Visibility changes hide
 * the views or apply them again. Edits go through SetAttachment, while loading only fills the maps
 * and leaves the display to the spawn.
 */
#include "Game/Units/FXAttachment.h"

#include <algorithm>
#include <utility>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Units/BoneAttachmentKeys.h"
#include "Game/Utility/QuantTimer.h"
#include "engine/core/Random.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Views.h"
#include "engine/io/Sdl/QuantTimerIO.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

// The view group of attached effects: the empty tag.
const eTag& ViewGroup() {
    static const eTag group;
    return group;
}

float NotNegative(float value) { return value < 0.0f ? 0.0f : value; }

}  // namespace

FXAttachment* FXAttachment::Find(const xEntity::eEntity* entity) { return xEntity::Extender<FXAttachment>(entity); }

// Clears the bone's views in the group before adding the new one, so the new effect replaces the
// old. An invalid effect stops after the clearing, which is how RemoveAttachment takes an effect
// down.
void FXAttachment::Show(const eTag& bone, const xEntity::xRaw::eId& effect) {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    const xBone::eBone* target = xBone::eBone::Find(owner->Skeleton(), bone);
    xEntity::ProcessViews(owner, target, 1, ViewGroup());
    if (!effect.Valid()) return;
    xEntity::AddView(owner, effect, target, ViewGroup());
    xEntity::ProcessViews(owner, 0, ViewGroup());
}

void FXAttachment::SetAttachment(const xEntity::xRaw::eId& effect, const eTag& bone, bool force) {
    // Apply may put a random candidate on this very bone, so it runs before the entry is looked up
    // and the requested effect has the last word.
    if (m_timer.Running()) Apply();
    xEntity::xRaw::eId& current = m_attachments[bone];
    if (current == effect && !force) return;
    current = effect;
    Show(bone, effect);
}

// Erasing the entry makes the bone empty again, so the next Apply may fill it from its candidates.
bool FXAttachment::RemoveAttachment(const eTag& bone) {
    if (m_attachments.erase(bone) == 0) return false;
    Show(bone, xEntity::xRaw::eId());
    return true;
}

void FXAttachment::ShowAttachments(bool show) {
    if (show) {
        for (const auto& [bone, effect] : m_attachments) Show(bone, effect);
        return;
    }
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    for (const auto& [bone, effect] : m_attachments)
        xEntity::HideViews(owner, xBone::eBone::Find(owner->RootBone(), bone));
}

void FXAttachment::Apply() {
    m_timer.Stop();
    xEntity::eEntity* owner = Owner();
    // While the entity is hidden only the timer and the quant are stopped; the visibility
    // notification calls Apply again once it can be seen.
    if (owner && owner->Visible()) {
        ShowAttachments(true);
        for (const auto& [bone, candidates] : m_defaults) {
            if (candidates.empty()) continue;
            auto found = m_attachments.find(bone);
            // An entry with an invalid id counts as an empty bone.
            if (found != m_attachments.end() && found->second.Valid()) continue;
            const xEntity::xRaw::eId& pick = PickCandidate(candidates);
            // The pick is stored, so later calls find the bone filled and keep it: a bone that
            // drew "glow_a" shows it again after being hidden, and Store saves it.
            m_attachments[bone] = pick;
            Show(bone, pick);
        }
    }
    NotifyEnable(xEntity::NC_Quant::ID, false);
    QuantUse(false);
}

void FXAttachment::OnNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Spawn::ID);
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Quant::ID);
            Notify(xEntity::NC_Visibility::ID);
            break;
        case xEntity::NC_Spawn::ID: {
            // A saved delay runs on to its saved moment; one that was over shows the effects now.
            const bool restored = std::exchange(m_delayRestored, false);
            if (restored && m_timer.Running()) break;
            if (restored || m_delay <= NO_DELAY || (m_defaults.empty() && m_attachments.empty())) {
                if (Owner() && Owner()->Visible()) Apply();
                QuantUse(false);
            } else {
                const float f = xRnd::randomizer->Fraction();
                // Delay 2.0 with minimum 1.0 and a fraction of 0.25 gives 1.0 + 1.0 * 0.25 = 1.25.
                // With no minimum given, LoadIt made both equal, so the draw is exactly the delay.
                Utility::QuantTimer::Start(m_timer, m_delayMin + (m_delay - m_delayMin) * f);
            }
            break;
        }
        case xEntity::NC_Quant::ID:
            if (m_timer.Running() && !m_timer.Expired()) break;
            m_timer.Stop();
            Apply();
            break;
        case xEntity::NC_Visibility::ID:
            if (!Owner()) break;
            // Hiding leaves a running delay alone, and becoming visible again does not cut it
            // short.
            if (!Owner()->Visible()) ShowAttachments(false);
            else if (!m_timer.Running()) Apply();
            break;
        default:
            break;
    }
}

void FXAttachment::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    for (const auto& [bone, effect] : m_attachments) {
        if (Utility::DDA_StringParam(bone.str(), effect.Text())) {
            // The id normalises the name (lower case, "/").
            const eTag edited = bone;
            SetAttachment(xEntity::xRaw::eId(Utility::DDA_GetStringValue()), edited, false);
            break;  // the map may have changed under the loop
        }
    }
}

void FXAttachment::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    for (const auto& [bone, effect] : m_attachments)
        writer["attachment"] << bone.str() << effect.Text() << xIo::xSdl::endl;
    if (m_delay > NO_DELAY) writer["delay_timer"] << m_timer << xIo::xSdl::endl;
}

void FXAttachment::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("defaults")) {
        BoneIds defaults = ReadBoneIds(reader);
        m_defaults[defaults.bone] = std::move(defaults.ids);
    } else if (cursor.AcceptItem("attachment")) {
        const BoneIds attachment = ReadBoneIds(reader);
        m_attachments[attachment.bone] = attachment.First();
    } else if (cursor.Accept("delay")) {
        m_delay = NotNegative(reader.GetFloat());
        // Setting the minimum too makes a lone delay exact. A delay_min has to follow delay to
        // count, since delay overwrites it.
        m_delayMin = m_delay;
    } else if (cursor.Accept("delay_min")) {
        m_delayMin = NotNegative(reader.GetFloat());
    } else if (cursor.Accept("delay_timer")) {
        reader >> m_timer;
        // Set even when the timer came back stopped, so that the spawn can tell a finished delay
        // from one not yet drawn.
        m_delayRestored = true;
    }
    xEntity::eExtender::LoadIt(it);
}

// The timer and the restored mark are not copied, so each instance draws its own delay at spawn.
void FXAttachment::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* p = dynamic_cast<const FXAttachment*>(prototype);
    if (!p || p == this) return;
    m_defaults = p->m_defaults;
    m_attachments = p->m_attachments;
    m_delay = p->m_delay;
    m_delayMin = p->m_delayMin;
}

}  // namespace Game
