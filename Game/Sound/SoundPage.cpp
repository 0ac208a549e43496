/*
 * Shows a tool window for editing and trying out the sound of the one selected entity. Create
 * builds the controls and then reads the selection; later selection events read it again.
 * ReadSelection remembers the entity and Refresh attaches its sound extender to the editor. Button
 * presses and editor changes arrive as codes in OnNotify, which calls the matching action. The
 * entity may disappear while the window is open, so the actions look it up again each time.
 */
#include "Game/Sound/SoundPage.h"

#include <cstdio>
#include <memory>

#include "Game/Sound/EntitySoundEvent.h"
#include "Game/Sound/SoundEventName.h"
#include "Game/Sound/SoundGroup.h"
#include "Game/Sound/eSound.h"
#include "Game/Utility/ConsoleCommand.h"
#include "Game/Utility/ToggleToolWindow.h"
#include "engine/core/Event.h"
#include "engine/ui/DDAEditor.h"
#include "engine/ui/Selection.h"
#include "engine/ui/SceneControl.h"
#include "engine/ui/Widgets.h"

namespace Game::Sound {

namespace {

constexpr int EV_SELECTION_CHANGING = 13067;
constexpr int EV_SELECTION_CHANGED = 13068;
constexpr int MARGIN = 5;
constexpr int GAP = 8;
constexpr int ROW_HEIGHT = 20;
constexpr int BUTTON_WIDTH = 80;
constexpr int SELECTOR_WIDTH = 140;
constexpr int STATUS_HEIGHT = 20;
constexpr int EDITOR_X = 5, EDITOR_Y = 25, EDITOR_WIDTH = 450, EDITOR_HEIGHT = 250;
// Must match the number of kinds GetKindName knows; a higher count would add empty choices.
constexpr int SOUND_GROUP_KINDS = 4;

// The window's last place, kept between openings; -1 in both means none is remembered.
int g_lastX = -1;
int g_lastY = -1;

// One row of controls below the editor; answers the row's bottom.
struct RowMaker {
    xUi::eDialog& page;
    int y;
    int x = MARGIN;
    void Button(const char* name, int code) {
        page.AddChild(std::make_unique<xUi::eButton>(name, code))->SetPlace(x, y, BUTTON_WIDTH, ROW_HEIGHT);
        // Controls line up from the left: the first button is at 5, the second at 5 + 80 + 8 = 93,
        // and a selector after both at 181.
        x += BUTTON_WIDTH + GAP;
    }
    xUi::eComboBox* Selector(const char* name) {
        auto* combo = static_cast<xUi::eComboBox*>(page.AddChild(std::make_unique<xUi::eComboBox>(name)));
        combo->SetPlace(x, y, SELECTOR_WIDTH, ROW_HEIGHT);
        x += SELECTOR_WIDTH + GAP;
        return combo;
    }
    int Bottom() const { return y + ROW_HEIGHT; }
};

}  // namespace

// Makes the next Create use the default place. A page still open at this time records its place
// again in Destroy.
void SoundPage::ForgetLocation() {
    g_lastX = -1;
    g_lastY = -1;
}

SoundPage::~SoundPage() {
    SetHandler(EV_SELECTION_CHANGING, false);
    SetHandler(EV_SELECTION_CHANGED, false);
}

void SoundPage::Create() {
    // The base is created first, then all children present are removed, so the page holds just its
    // own controls and a repeated Create does not double them.
    eBox::Create();
    while (!Children().empty()) RemoveChild(Children().back().get());
    Title(TITLE);
    m_editor = static_cast<xUi::eDDAEditor*>(AddChild(std::make_unique<xUi::eDDAEditor>("editor")));
    m_editor->SetPlace(EDITOR_X, EDITOR_Y, EDITOR_WIDTH, EDITOR_HEIGHT);
    // Gives the editor's change notice the page's own code, under which OnNotify handles it.
    m_editor->MapNotify(xUi::eDDAEditor::NOTIFY_CHANGED, NOTIFY_CHANGED);

    // Each row starts 5 below the bottom of the one before: the rows are at 280, 305, 330 and 355,
    // which makes the page 460 wide and 400 high.
    RowMaker store{*this, EDITOR_Y + EDITOR_HEIGHT + MARGIN};
    store.Button("store", NOTIFY_STORE);
    RowMaker kinds{*this, store.Bottom() + MARGIN};
    kinds.Button("set", NOTIFY_SET);
    kinds.Button("del", NOTIFY_DEL);
    m_kinds = kinds.Selector("kind");
    for (int kind = 0; kind < SOUND_GROUP_KINDS; ++kind) m_kinds->Add(GetKindName(kind));
    m_kinds->SetSelected(0);
    RowMaker events{*this, kinds.Bottom() + MARGIN};
    events.Button("event start", NOTIFY_EVENT_START);
    events.Button("event stop", NOTIFY_EVENT_STOP);
    m_events = events.Selector("event");
    for (int event = 0; event < SE_COUNT; ++event) m_events->Add(SoundEventName(event));
    m_events->SetSelected(0);
    RowMaker helpers{*this, events.Bottom() + MARGIN};
    helpers.Button("toggle info", NOTIFY_TOGGLE_INFO);
    helpers.Button("sound helper", NOTIFY_SOUND_HELPER);

    const int width = EDITOR_X + EDITOR_WIDTH + MARGIN;
    const int height = helpers.Bottom() + STATUS_HEIGHT + MARGIN;
    int x = g_lastX, y = g_lastY;
    // The default place is near the parent's lower right corner: in a parent of 1024 by 768 at 0,
    // 0 the page goes to 554, 318.
    if (x == -1 && y == -1) {
        const xUi::eDialog* parent = Parent();
        x = parent ? parent->X() + parent->Width() - 470 : 0;
        y = parent ? parent->Y() + parent->Height() - 450 : 0;
    }
    SetPlace(x, y, width, height);
    // Events are taken only once the controls exist, because ReadSelection works on the editor.
    SetHandler(EV_SELECTION_CHANGING, true);
    SetHandler(EV_SELECTION_CHANGED, true);
    ReadSelection();
}

void SoundPage::Destroy() {
    // The place is recorded before the base tears the window down.
    g_lastX = X();
    g_lastY = Y();
    m_entity = nullptr;
    eBox::Destroy();
}

// Null both when the entity is gone and when it has no sound extender, so callers that must tell
// these apart check the entity themselves.
eSound* SoundPage::Sound() const {
    xEntity::eEntity* entity = m_entity.Get();
    return entity ? eSound::GetGroup(entity) : nullptr;
}

void SoundPage::EmptyEditor() {
    // There is no editor to empty before Create has made one.
    if (!m_editor) return;
    m_editor->Setup(nullptr);
    m_editor->Clear();
}

void SoundPage::ReadSelection() {
    EmptyEditor();
    // The cast gives null for a selection of another sort, which then counts as no entities.
    // Exactly one entity is accepted; none or several only set the status line.
    const auto* selection = dynamic_cast<const xSceneControl::eSelectionEntity*>(xSceneControl::GetSelection());
    const std::vector<xEntity::eEntity*> entities = selection ? selection->Entities() : std::vector<xEntity::eEntity*>();
    if (entities.size() == 1) {
        m_entity = entities.front();
        Refresh();
    } else {
        Status(NO_SINGLE_SELECTION);
    }
}

void SoundPage::Refresh() {
    Title(TITLE);
    m_changed = false;
    xEntity::eEntity* entity = m_entity.Get();
    eSound* sound = Sound();
    if (!sound) EmptyEditor();
    if (!entity) {
        // The description is the one built by the last successful Refresh, since a missing entity
        // can no longer supply its id and name.
        Status(m_description + " is DELETED  on Get!!!");
        return;
    }
    char id[16];
    // The id is padded to four hex digits, so 255 shows as "00ff"; a 32-bit value needs at most
    // eight and fits the buffer.
    std::snprintf(id, sizeof id, "%04x", static_cast<unsigned>(entity->ActorId()));
    m_description = std::string(" id(") + id + ") name(" + entity->RawId().Text() + ")";
    Status(m_description);
    if (sound)
        m_editor->Setup(sound);
    else
        m_editor->Refresh();
}

void SoundPage::Store() {
    // Only a change notice from the editor sets this flag, so pressing the button without edits
    // does nothing.
    if (!m_changed) return;
    Title(TITLE);
    if (Sound()) {
        // The editor writes into the extender as the values are edited: what it holds is stored.
        m_changed = false;
        return;
    }
    EmptyEditor();
    Status(m_description + " is DELETED on Store!!!");
}

void SoundPage::Set() {
    Title(TITLE);
    xEntity::eEntity* entity = m_entity.Get();
    if (!entity) return;
    eSound* sound = Sound();
    // An entity without a sound gets the extender here, so choosing a kind is enough to give it
    // one.
    if (!sound) sound = dynamic_cast<eSound*>(entity->ExtenderCreate(eSound::NAME));
    if (!sound) return;
    sound->SetKind(m_kinds->SelectedText());
    // Reads the entity again so that the editor shows the data of the kind just set and the
    // changed mark is cleared.
    Refresh();
}

void SoundPage::Delete() {
    Title(TITLE);
    eSound* sound = Sound();
    if (!sound) return;
    m_entity.Get()->ExtenderDelete(sound);
    EmptyEditor();
}

void SoundPage::RaiseEvents(bool start) {
    xEntity::eEntity* entity = m_entity.Get();
    // This also covers a missing entity, for which Sound returns null.
    if (!Sound()) return;
    for (int event = 0; event < SE_COUNT; ++event) {
        // The chosen event is found by its text, not by its position in the selector. The names
        // all differ, so one press raises or stops a single event.
        if (m_events->SelectedText() != SoundEventName(event)) continue;
        if (start)
            HandleEntitySoundEvent(entity, event, false);
        else
            StopEntitySoundEvent(entity, event);
    }
}

void SoundPage::OnNotify(int code) {
    switch (code) {
        case NOTIFY_STORE:
            Store();
            break;
        case NOTIFY_SET:
            Set();
            break;
        case NOTIFY_DEL:
            Delete();
            break;
        case NOTIFY_EVENT_START:
            RaiseEvents(true);
            break;
        case NOTIFY_EVENT_STOP:
            RaiseEvents(false);
            break;
        case NOTIFY_CHANGED:
            m_changed = true;
            Title(TITLE_CHANGED);
            break;
        case NOTIFY_TOGGLE_INFO:
        case NOTIFY_SOUND_HELPER:
            break;
        default:
            // Codes the page does not know are left to the base box.
            eBox::OnNotify(code);
            break;
    }
}

void SoundPage::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_SELECTION_CHANGING || event.Id() == EV_SELECTION_CHANGED) ReadSelection();
}

}  // namespace Game::Sound

namespace xConsole {

class eAtom_zqSound : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        return Utility::ToggleToolWindow(result, "zqSound", "changes the sound of the selected entity", Game::Sound::SoundPage::NAME);
    }
};

}  // namespace xConsole

namespace Game::Sound {

void RegisterSoundPage() {
    // Static, so the dialog's description outlives this call and is built once. The console
    // command opens the page by the same NAME registered here.
    static xUi::eDialogInfo dialog(SoundPage::NAME, []() -> xUi::eDialog* { return new SoundPage; });
    xUi::RegisterDialog(dialog);
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqSound>("zqSound");
}

}  // namespace Game::Sound
