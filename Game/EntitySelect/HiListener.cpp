/*
 * Fades light 0 between a base and a highlight colour and makes marked entities draw with it.
 * Hover events choose the marked ids in the shared state and start a fade, Quant moves the level
 * and recolours the light, and the painter asks IsMarked about the entity it is given. The marks
 * outlast the leave event so that the fade out can be seen, and Quant removes them when it has
 * ended.
 */
#include "Game/EntitySelect/HiListener.h"

#include <algorithm>

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Utility/SelectionEvents.h"
#include "engine/core/Event.h"
#include "engine/render/RenderInfo.h"
#include "engine/scene/PaintEntity.h"
#include "engine/script/Arguments.h"

namespace xRender {

namespace {

constexpr int EV_LIGHTS_CHANGED = xLight::EV_LIGHTS_CHANGED;
constexpr int EVENTS[] = {Game::EntitySelect::EV_HOVER_ENTERED, Game::EntitySelect::EV_HOVER_LEFT, EV_LIGHTS_CHANGED};
// Tested only when no fade is running. The level then equals its target, 0 or 1, so this just
// tells the two apart.
constexpr float MARK_BELOW = 0.1f;
// The render-information word that chooses the light set: 0 draws with light 0.
constexpr std::size_t LIGHT_SET_WORD = 2;

class HighlightPainter : public xScene::ePaintEntity {
public:
    void OnPaint(xEntity::eEntity& entity) override {
        if (HiListener::IsMarked(entity.ActorId())) xView::ri_override.words[LIGHT_SET_WORD] = 0;
    }
};

void Unmark() {
    HiListener::State& state = HiListener::Shared();
    state.highlighted = HiListener::NO_ENTITY;
    state.linked.clear();
}

void SetLight0(const xLight::eColor& colour) {
    if (xLight::eLight* light = xLight::Get(0)) light->Color(colour);
}

}  // namespace

// The state outlives each extender, so the colour and fade time set from the console carry over to
// the next scene.
HiListener::State& HiListener::Shared() {
    static State state;
    return state;
}

void HiListener::SetHighlightColor(float r, float g, float b) {
    State& state = Shared();
    const xLight::eLight* light2 = xLight::Get(2);
    state.base = light2 ? light2->Color() : xLight::eColor{};
    // The maximum keeps the highlight from being darker than the base in any channel: base (0.4,
    // 0.4, 0.4) with a request of (1.0, 0.2, 0.2) gives (1.0, 0.4, 0.4).
    state.highlight = {std::max(r, state.base.r), std::max(g, state.base.g), std::max(b, state.base.b), 1.0f};
    SetLight0(state.highlight);
}

bool HiListener::IsMarked(unsigned short id) {
    const State& state = Shared();
    // NO_ENTITY is -1, which no unsigned short id can equal, so an unmarked state matches nothing.
    return (state.highlighted != NO_ENTITY && state.highlighted == id) || (!state.linked.empty() && state.linked.count(id) != 0);
}

void HiListener::StartFade(float target) {
    State& state = Shared();
    state.target = target;
    if (state.fadeTime > 0.0f) {
        state.remaining = state.fadeTime;
        // The fade starts from the current level, so turning back midway does not jump, and it
        // takes the full time whatever the distance. With 0.1 seconds, going from 0 to 1 gives a
        // rate of 10 per second, and from 0.5 to 0 a rate of -5.
        state.rate = (target - state.level) / state.fadeTime;
    } else {
        state.level = target;
        state.remaining = 0.0f;
    }
}

const xScene::eExtender::eIR_Info& HiListener::E_StaticInfo() const { return Utility::SceneExtenderRecord<HiListener>(); }

void HiListener::Init() {
    for (int id : EVENTS) SetHandler(id, true);
    StartFade(0.0f);
}

void HiListener::Destroy() {
    for (int id : EVENTS) SetHandler(id, false);
    // Ids left in the shared state would match entities with the same ids in a later scene.
    Unmark();
}

void HiListener::Quant(unsigned step) {
    State& state = Shared();
    // The step is in milliseconds, the fade time in seconds. At a rate of 10, a step of 20 raises
    // the level by 0.2 and leaves 0.08 of 0.1 seconds; a channel going from 0.5 to 1.0 then stands
    // at 0.6.
    const float dt = static_cast<float>(step) / 1000.0f;
    if (state.remaining > 0.0f) {
        if (state.remaining <= dt) {
            state.level = state.target;
            state.remaining = 0.0f;
        } else {
            state.remaining -= dt;
            state.level += state.rate * dt;
            const float t = state.level;
            SetLight0({state.base.r + (state.highlight.r - state.base.r) * t, state.base.g + (state.highlight.g - state.base.g) * t,
                       state.base.b + (state.highlight.b - state.base.b) * t, 1.0f});
            // Leaves before the threshold test. Early in a fade in the level may be 0.05, and the
            // test would remove marks that were only just set.
            return;
        }
    }
    if (state.level < MARK_BELOW) Unmark();
}

void HiListener::HandleEvent(const eEvent& event) {
    State& state = Shared();
    switch (event.Id()) {
        case Game::EntitySelect::EV_HOVER_ENTERED: {
            const auto* data = event.DataAs<Game::EntitySelect::SelectionItemEventData>();
            const xEntity::eEntity* entity = data ? data->item.Entity() : nullptr;
            // The new marks replace the old ones at once, so the entity left behind does not fade
            // out by itself. An item without an entity, such as a zone, marks nothing.
            state.highlighted = entity ? entity->ActorId() : NO_ENTITY;
            state.linked.clear();
            if (const Game::Building* building = entity ? Game::Building::FromEntity(entity) : nullptr)
                for (const auto& [id, piece] : building->CurrentPieces())
                    if (piece) state.linked.insert(id);
            StartFade(1.0f);
            break;
        }
        // The ids stay marked here, because the painter needs them until the fade has ended.
        case Game::EntitySelect::EV_HOVER_LEFT: StartFade(0.0f); break;
        // The stored highlight is passed in again so that the maximum is taken against light 2's
        // new colour.
        case EV_LIGHTS_CHANGED: SetHighlightColor(state.highlight.r, state.highlight.g, state.highlight.b); break;
        default: break;
    }
}

void RegisterHighlighting() {
    Utility::RegisterSceneExtender<HiListener>(1);
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqHiColor>("zqHiColor");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqHiFadeTime>("zqHiFadeTime");
    // Built at load time, living as long as the process: the renderer asks it for every entity.
    static HighlightPainter painter;
}

}  // namespace xRender

namespace xConsole {

int eAtom_zqHiColor::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    // The result holds the error from the start and is replaced only on success, so a bad argument
    // can simply return.
    xScript::SetErr(result);
    int r = 0, g = 0, b = 0;
    if (!xScript::GetIntArgument(r, args[0], "1") || !xScript::GetIntArgument(g, args[1], "2") ||
        !xScript::GetIntArgument(b, args[2], "3"))
        return 0;
    // This is 1/255: 255 becomes 1.0 and 128 about 0.502.
    constexpr float SCALE = 0.003921569f;
    xRender::HiListener::SetHighlightColor(static_cast<float>(r) * SCALE, static_cast<float>(g) * SCALE, static_cast<float>(b) * SCALE);
    result = xDda::eValue();
    return 0;
}

int eAtom_zqHiFadeTime::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    float seconds = 0.0f;
    if (!xScript::GetFloatArgument(seconds, args[0], "")) return 0;
    // Used from the next StartFade on, while a running fade keeps its rate. Zero or less makes the
    // level jump.
    xRender::HiListener::Shared().fadeTime = seconds;
    result = xDda::eValue();
    return 0;
}

}  // namespace xConsole
