/*
 * Keeps the phase of one building visit and moves the visitor's opacity towards the bound at which
 * that phase may end. A Start call sets the phase, UpdateVisibility shifts the opacity step by
 * step, and the matching Finish call answers false until the bound is reached. Between Start and
 * Finish the caller must therefore keep calling UpdateVisibility, or a fading phase never ends.
 * Phase and opacity are saved together, so a loaded visit goes on in the middle of its fade.
 */
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingMovement.h"

#include <algorithm>

#include "Game/AI/AITunables.h"
#include "Game/Units/FXAttachment.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Opacity.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

namespace {

constexpr const char* kUseBuildingMovementSource = "ai/tasks/UseBuildingTask/UseBuildingMovement.cpp";
constexpr float kAttachmentsThreshold = 0.1f;

}  // namespace

UseBuildingMovement::UseBuildingMovement(bool changeVisible)
    : m_visibility(UseBuildingMaxVisibility().Get()), m_changeVisible(changeVisible) {}

UseBuildingMovement::~UseBuildingMovement() = default;

const char* UseBuildingMovement::PhaseName(Phase phase) {
    switch (phase) {
        case PHASE_GOTO: return "goto";
        case PHASE_GOOUT: return "goout";
        case PHASE_INSIDE: return "inside";
        case PHASE_EVACUATION: return "evacuation";
        // Callers must test for null before building a string from the result.
        default: return nullptr;
    }
}

// Only reports and never stops the caller. StartGoOut called in phase none writes two lines,
// "IsActive()" and then "IsInsideBuilding()".
void UseBuildingMovement::Expect(xEntity::eEntity* unit, Phase expected, const char* expression, int line, bool checkActive) const {
    auto misuse = [&](const char* text) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "\"" << text << "\" <=> Entity: \"" << (unit ? xEntity::Name(unit) : string())
                                                << "\"; actor: " << (unit ? unit->ActorId() : 0) << " ("
                                                << kUseBuildingMovementSource << ", " << line << ")." << xConsole::endl;
    };
    if (checkActive && m_phase == PHASE_NONE) misuse("IsActive()");
    if (m_phase != expected) misuse(expression);
}

void UseBuildingMovement::StartGoTo(xEntity::eEntity* unit) {
    // The activity check is off because none is the right phase here; with it on, every correct
    // start would be reported.
    Expect(unit, PHASE_NONE, "!IsActive()", __LINE__, false);
    m_phase = PHASE_GOTO;
}

void UseBuildingMovement::StartGoOut(xEntity::eEntity* unit, xEntity::eEntity*) {
    Expect(unit, PHASE_INSIDE, "IsInsideBuilding()", __LINE__);
    m_phase = PHASE_GOOUT;
}

void UseBuildingMovement::StartEvacuation(xEntity::eEntity* unit) {
    Expect(unit, PHASE_GOTO, "IsGoToBuilding()", __LINE__);
    // The opacity is left alone, so a unit that had faded to 0.4 brightens again from 0.4.
    m_phase = PHASE_EVACUATION;
}

bool UseBuildingMovement::FinishGoTo(xEntity::eEntity* unit) {
    // The opacity is tested before the phase, so a call that comes too early returns false without
    // a misuse line.
    if (m_changeVisible && m_visibility > UseBuildingMinVisibility().Get()) return false;
    Expect(unit, PHASE_GOTO, "IsGoToBuilding()", __LINE__);
    m_phase = PHASE_INSIDE;
    return true;
}

bool UseBuildingMovement::FinishGoOut(xEntity::eEntity* unit) {
    if (m_changeVisible && m_visibility < UseBuildingMaxVisibility().Get()) return false;
    Expect(unit, PHASE_GOOUT, "IsGoOutBuilding()", __LINE__);
    m_phase = PHASE_NONE;
    return true;
}

bool UseBuildingMovement::FinishEvacuation(xEntity::eEntity* unit) {
    if (m_changeVisible && m_visibility < UseBuildingMaxVisibility().Get()) return false;
    Expect(unit, PHASE_EVACUATION, "IsEvacuationBuilding()", __LINE__);
    m_phase = PHASE_NONE;
    return true;
}

void UseBuildingMovement::UpdateVisibility(xEntity::eEntity* unit) {
    if (!m_changeVisible) return;
    const float least = UseBuildingMinVisibility().Get();
    const float most = UseBuildingMaxVisibility().Get();
    // The time is what a change of 1.0 in opacity takes, whatever the bounds: a delta of 0.05 and
    // a time of 2 give steps of 0.025, and a range of only 0.5 is crossed in half the time.
    const float step = eQuantImpl::delta / DisappearanceTimeInBuilding().Get();
    const float old = m_visibility;
    if (m_phase == PHASE_GOTO) {
        // Clamping lands exactly on the bound, which is what lets the strict comparison in
        // FinishGoTo pass.
        if (m_visibility > least) m_visibility = std::max(m_visibility - step, least);
    } else if (m_phase == PHASE_GOOUT || m_phase == PHASE_EVACUATION) {
        if (m_visibility < most) m_visibility = std::min(m_visibility + step, most);
    }
    // An unchanged opacity is not written again, except once after a load, when the value has been
    // read into the field but not yet given to the unit.
    if (m_visibility == old && !m_refresh) return;
    m_refresh = false;
    if (!unit) return;
    xEntity::xOpacity::Get(this, unit) = m_visibility;
    FXAttachment* attachments = FXAttachment::Find(unit);
    if (!attachments) return;
    // Comparing old and new opacity switches the attachments only on a crossing. Going from 0.12
    // to 0.08 hides them. A stop exactly on the threshold switches nothing, and the next step
    // below it hides them, since the old value may equal the threshold.
    if (old <= kAttachmentsThreshold && m_visibility > kAttachmentsThreshold) attachments->ShowAttachments(true);
    else if (old >= kAttachmentsThreshold && m_visibility < kAttachmentsThreshold) attachments->ShowAttachments(false);
}

void UseBuildingMovement::SaveMovementBase(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    writer.begb("base");
    writer["visibility"] << m_visibility << endl;
    writer["changevisible"] << m_changeVisible << endl;
    // Phase none has no name and writes no key, so loading such a block leaves the phase as it
    // was.
    if (const char* phase = PhaseName(m_phase)) writer["currentphase"] << string(phase) << endl;
    writer.endbl();
}

bool UseBuildingMovement::LoadMovementBaseKey(xIo::xSdl::eReader& reader, const string& key) {
    // False hands the key back, so that the derived class can try its own keys.
    if (key != "base") return false;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& name = item.Token();
        item.consumed = 1;
        if (name == "visibility") {
            // The fading only runs between the two bounds: a saved opacity beyond them would
            // never reach the bound that ends the phase, and the unit would stand at the door.
            const float least = UseBuildingMinVisibility().Get();
            const float most = UseBuildingMaxVisibility().Get();
            // std::clamp requires its low bound not to exceed the high one, so the two tunables
            // are put in order first.
            m_visibility = std::clamp(Utility::ReadFiniteFloat(reader, "visibility"), std::min(least, most), std::max(least, most));
            m_refresh = true;
        } else if (name == "changevisible") {
            reader >> m_changeVisible;
        } else if (name == "currentphase") {
            // The position is taken before the value is read, so that the error points at the
            // value itself.
            const xIo::xSdl::eLexeme at = reader.PeekLexeme();
            string text;
            reader >> text;
            // None serves as the mark for no match: it is not in the list below, so a text that
            // equals none of the four names leaves it in place and is refused.
            m_phase = PHASE_NONE;
            for (Phase phase : {PHASE_GOTO, PHASE_GOOUT, PHASE_INSIDE, PHASE_EVACUATION})
                if (text == PhaseName(phase)) m_phase = phase;
            if (m_phase == PHASE_NONE)
                throw xIo::xSdl::EFormat(reader.ResourceName(), at.line, at.column,
                                         "\"currentphase\" must be \"goto\", \"goout\", \"inside\" or \"evacuation\", found " +
                                             xIo::xSdl::Quoted(text));
        } else {
            item.consumed = 0;
        }
    });
    return true;
}

}  // namespace Game::AI
