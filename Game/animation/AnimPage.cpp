/*
 * Shows one selected entity's animation machine in a debug window and lets the user drive it.
 * Create builds the lists and buttons, subscribes to three events and calls Refresh, which links
 * the entity and fills the lists. Each game step then leads to UpdateHistory, which adds a history
 * row only when something changed. Button codes pass through OnNotifyFrom to OnNotify, which
 * starts a state on the machine directly but sends requests and subset switches as notifications.
 * The window's place is kept in two globals, so it outlasts the window object.
 */
#include "Game/animation/AnimPage.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "Game/Utility/ConsoleCommand.h"
#include "Game/Utility/ToggleToolWindow.h"
#include "Game/animation/AnimationNotifies.h"
#include "Game/animation/AnimationsFSM.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Entity.h"
#include "engine/ui/SceneControl.h"
#include "engine/ui/Selection.h"
#include "engine/ui/Widgets.h"

namespace Game::Animation {

namespace {

constexpr int PAGE_LIST_TOP = 25;
constexpr int PAGE_LIST_HEIGHT = 98;
constexpr int PAGE_BUTTON_HEIGHT = 16;
constexpr int PAGE_HISTORY_SIZE = 140;
constexpr int PAGE_GAP = 3;
constexpr int PAGE_STATUS_HEIGHT = 16;

// One pair for the whole process, written by Destroy and read by Create; -1 in both stands for no
// stored place.
int g_animPageLastX = -1;
int g_animPageLastY = -1;

// The page owns the list once AddChild has taken it. The returned pointer only refers to that
// child and must not be deleted by the caller.
xUi::eList* MakePageList(xUi::eDialog& page, const char* name, const char* label, int x, int y, int width, int height,
                     bool slider) {
    auto list = std::make_unique<xUi::eList>(name);
    list->Label(label);
    list->Slider(slider);
    list->SetPlace(x, y, width, height);
    return static_cast<xUi::eList*>(page.AddChild(std::move(list)));
}

void MakePageButton(xUi::eDialog& page, const char* name, int code, int x, int y, int width) {
    auto button = std::make_unique<xUi::eButton>(name, code);
    button->SetPlace(x, y, width, PAGE_BUTTON_HEIGHT);
    page.AddChild(std::move(button));
}

// The newest line first; the tenth goes before another comes.
void PushPageHistory(xUi::eList& history, const std::string& line) {
    // With 10 rows, row 9 goes and the insert makes 10 again; with 9 rows nothing is removed.
    if (history.Count() >= AnimPage::HISTORY_LINES) history.Remove(AnimPage::HISTORY_LINES - 1);
    history.Insert(0, line);
}

}  // namespace

AnimPage::AnimPage() : eBox(NAME) {}

AnimPage::~AnimPage() {
    // Ends the subscriptions made in Create, so that no event is delivered to a page that is gone.
    SetHandler(EV_REFRESH_A, false);
    SetHandler(EV_REFRESH_B, false);
    SetHandler(EV_GAME_STEP, false);
}

void AnimPage::LastPosition(int& x, int& y) {
    x = g_animPageLastX;
    y = g_animPageLastY;
}

void AnimPage::ResetLastPosition() { g_animPageLastX = g_animPageLastY = -1; }

void AnimPage::Create() {
    eBox::Create();
    Modal(false);
    Show(true);
    Title("Animation workspace.");

    m_states = MakePageList(*this, "states", "aviable states:", 5, PAGE_LIST_TOP, 140, PAGE_LIST_HEIGHT, true);
    m_states->Hints(true);
    MakePageButton(*this, "set state", NOTIFY_SET_STATE, 5, PAGE_LIST_TOP + PAGE_LIST_HEIGHT, 140);
    // Each column starts where the one before ends plus the gap: 5 + 140 + 3 = 148 here, then 148
    // + 70 + 3 = 221 for the subsets.
    const int requestsX = 5 + 140 + PAGE_GAP;
    m_requests = MakePageList(*this, "requests", "aviable to:", requestsX, PAGE_LIST_TOP, 70, PAGE_LIST_HEIGHT, true);
    m_requests->Hints(true);
    MakePageButton(*this, "to", NOTIFY_TO, requestsX, PAGE_LIST_TOP + PAGE_LIST_HEIGHT, 70);
    const int subsetsX = requestsX + 70 + PAGE_GAP;
    m_subsets = MakePageList(*this, "subsets", "subsets:", subsetsX, PAGE_LIST_TOP, 70, PAGE_LIST_HEIGHT, true);
    MakePageButton(*this, "switch", NOTIFY_SWITCH, subsetsX, PAGE_LIST_TOP + PAGE_LIST_HEIGHT, 70);

    // Below the lists and their buttons: 25 + 98 + 16 + 5 = 144.
    const int historyY = PAGE_LIST_TOP + PAGE_LIST_HEIGHT + PAGE_BUTTON_HEIGHT + 5;
    m_stateHistory = MakePageList(*this, "state history", "state changes history:", 5, historyY, PAGE_HISTORY_SIZE, PAGE_HISTORY_SIZE, false);
    auto current = std::make_unique<xUi::Text>("current", "{-- current ");
    const int textX = 5 + PAGE_HISTORY_SIZE + PAGE_GAP;
    current->SetPlace(textX, historyY, 60, PAGE_BUTTON_HEIGHT);
    AddChild(std::move(current));
    const int animX = textX + 60 + PAGE_GAP;
    m_animHistory = MakePageList(*this, "anim history", "anim changes history:", animX, historyY, PAGE_HISTORY_SIZE, PAGE_HISTORY_SIZE, false);

    // The window is sized from its contents, 211 + 140 + 5 = 356 wide and 144 + 140 + 16 + 5 = 305
    // high, so a changed constant above moves the edges too.
    const int width = animX + PAGE_HISTORY_SIZE + 5;
    const int height = historyY + PAGE_HISTORY_SIZE + PAGE_STATUS_HEIGHT + 5;
    int x = g_animPageLastX;
    int y = g_animPageLastY;
    // Both values have to be -1 for the default place; a stored (-1, 40) is used as it stands. In
    // a parent of 1024 by 768 the default is (704, 318).
    if (x == -1 && y == -1) {
        x = Parent() ? Parent()->Width() - 320 : 0;
        y = Parent() ? Parent()->Height() - 450 : 0;
    }
    SetPlace(x, y, width, height);

    SetHandler(EV_REFRESH_A, true);
    SetHandler(EV_REFRESH_B, true);
    SetHandler(EV_GAME_STEP, true);
    // Fills the lists at once; otherwise they would stay empty until a refresh event came.
    Refresh();
}

void AnimPage::Destroy() {
    // Read before the base class tears the window down, while X() and Y() still give the place on
    // screen.
    g_animPageLastX = X();
    g_animPageLastY = Y();
    eBox::Destroy();
}

// Looked up through the link on each call instead of being stored, so callers have to test the
// result each time.
AnimationsFSM* AnimPage::Machine() const { return GetAnimationsFSM(m_entity.Get()); }

void AnimPage::Refresh() {
    // Done before any test, so that each early return below leaves no rows of the former entity
    // behind. The pointers are null until Create has run.
    for (xUi::eList* list : {m_states, m_requests, m_subsets, m_stateHistory, m_animHistory})
        if (list) list->Clear();
    if (m_states) m_states->Hint({});
    if (m_requests) m_requests->Hint({});

    std::vector<xEntity::eEntity*> selected;
    // No selection and a selection of another type both leave the vector empty and end in the same
    // branch as nothing selected.
    if (const auto* selection = dynamic_cast<const xSceneControl::eSelectionEntity*>(xSceneControl::GetSelection()))
        selected = selection->Entities();
    if (selected.size() != 1) {
        // Without this the buttons and the game step would go on working on the entity chosen
        // before.
        m_entity.Unlink();
        Status("multiple \\ none objects selected");
        return;
    }
    xEntity::eEntity* entity = selected.front();
    m_entity = entity;
    char id[16];
    // Pads to at least four hex digits: an id of 26 shows as 001a.
    std::snprintf(id, sizeof id, "%04x", static_cast<unsigned>(entity->Id().Value()));
    Status(format(" id(%1%) name(%2%)", string(id), xEntity::Name(entity)).str());

    const AnimationsFSM* machine = Machine();
    // The entity stays linked even without a machine, so UpdateHistory can still record its
    // animations.
    if (!machine || machine->StateCount() == 0 || !m_states) return;
    const xEntity::xFsm::eStates& states = machine->States();
    for (const auto& state : states.states) m_states->Add(state.name.str());
    m_states->SetSelected(m_states->Count() - 1);
    for (const auto& subset : states.subsets) m_subsets->Add(subset.name.str());
    m_subsets->SetSelected(m_subsets->Find(machine->Subset().str()));
    for (const auto& state : states.states) {
        for (const eTag& request : state.requests) {
            // A tag answered by several states is listed once, and a tag that names a subset is
            // left out. States answering {walk, run} and {run, war}, with a subset war, give the
            // rows walk and run.
            if (m_requests->Find(request.str()) >= 0 || states.FindSubset(request)) continue;
            m_requests->Add(request.str());
        }
    }
}

void AnimPage::UpdateHistory() {
    xEntity::eEntity* entity = m_entity.Get();
    if (!entity || !m_stateHistory || !m_animHistory) return;
    if (const AnimationsFSM* machine = Machine()) {
        if (const xEntity::xFsm::eStateInfo* state = machine->CurrentState()) {
            const string& name = state->name.str();
            // Only the newest row is compared: staying in A for many steps gives one row, while A,
            // B, A gives three. A change that is undone between two steps is not seen.
            if (m_stateHistory->Count() == 0 || m_stateHistory->Row(0) != name) PushPageHistory(*m_stateHistory, name);
        }
    }
    // All animators go into one line, such as "walk s1;wave s0.5;", so a change of speed alone
    // makes a new row. When nothing plays the line is empty and the last row stays.
    string line;
    if (const xBone::eAnimationSystem* animations = xEntity::Animations(entity)) {
        for (const xBone::eAnimator* animator : animations->Animators())
            line += format("%1% s%2%;", animator->Name().str(), animator->Speed()).str();
    }
    if (!line.empty() && (m_animHistory->Count() == 0 || m_animHistory->Row(0) != line)) PushPageHistory(*m_animHistory, line);
}

// Choosing a row restarts both histories, so they show what happens from then on. The current
// state goes in at once as the row that UpdateHistory compares with, and the next step does not
// add it again.
void AnimPage::ListSelected(xUi::eList* list) {
    m_stateHistory->Clear();
    m_animHistory->Clear();
    if (const AnimationsFSM* machine = Machine()) {
        if (const xEntity::xFsm::eStateInfo* state = machine->CurrentState()) m_stateHistory->Add(state->name.str());
    }
    list->Hint(list->SelectedText());
}

// Selections in the states and requests lists are handled here because OnNotify gets the code but
// not the sender. Everything else goes on to OnNotify.
void AnimPage::OnNotifyFrom(const xUi::eNotification& notification) {
    if (notification.code == xUi::eList::NOTIFY_SELECT &&
        (notification.from == m_states || notification.from == m_requests)) {
        ListSelected(static_cast<xUi::eList*>(notification.from));
        return;
    }
    OnNotify(notification.code);
}

void AnimPage::OnNotify(int code) {
    xEntity::eEntity* entity = m_entity.Get();
    AnimationsFSM* machine = Machine();
    switch (code) {
        case NOTIFY_SET_STATE: {
            if (!machine || machine->StateCount() == 0 || !m_states || m_states->Selected() < 0) return;
            // The rows hold only names, so the name is turned back into an index. The path has
            // this one state, which skips the search and the tests for active and restricted
            // states that a request goes through.
            const int state = machine->FindState(eTag(m_states->SelectedText()));
            if (state >= 0) machine->StartPath({state});
            return;
        }
        case NOTIFY_TO:
            if (entity && m_requests && m_requests->Selected() >= 0) {
                // The animation machine only stores this tag and looks for a path on its next
                // tick, so its state does not change within this call.
                AnimationRequestNotify request{eTag(m_requests->SelectedText())};
                request.Send(entity);
            }
            return;
        case NOTIFY_SWITCH:
            if (entity && m_subsets && m_subsets->Selected() >= 0) {
                // Unlike a request, the machine carries this out while it handles the
                // notification.
                SubsetRequestNotify request{eTag(m_subsets->SelectedText())};
                request.Send(entity);
            }
            return;
        default: eBox::OnNotify(code); return;
    }
}

void AnimPage::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_REFRESH_A || event.Id() == EV_REFRESH_B) Refresh();
    else if (event.Id() == EV_GAME_STEP) UpdateHistory();
}

}  // namespace Game::Animation

namespace xConsole {

class eAtom_zqAnim : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        return Utility::ToggleToolWindow(result, "zqAnim", "drives the animation of the selected entity",
                                         Game::Animation::AnimPage::NAME);
    }
};

}  // namespace xConsole

namespace Game::Animation {

void RegisterAnimPage() {
    // Static, so the info outlives this call and is built once even if the function is called
    // again. The factory returns a bare pointer that the caller takes over.
    static xUi::eDialogInfo page(AnimPage::NAME, []() -> xUi::eDialog* { return new AnimPage; });
    xUi::RegisterDialog(page);
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqAnim>("zqAnim");
}

}  // namespace Game::Animation
