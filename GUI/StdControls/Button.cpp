/*
 * Turns pointer, key, focus and the "active" property into one of four looks, and draws and sounds
 * to match. The input and focus handlers set flags and call UpdateState, which derives m_state
 * afresh from them; Update and Draw call it again. ApplyChanges resolves the texture names into
 * m_textures, which UpdateState and Draw read. The checked state is separate from the press and
 * changes through SetChecked, from a click or from MT_BUTTON_SET_CHECKED. Closing the window or
 * releasing the left button also clears the window's ignored kinds.
 */
#include "GUI/StdControls/Button.h"

#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/SoundManagerInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexture.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexturesManager.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "StdLibrary/Std/StringCase.h"

namespace GUI {
namespace {

struct ButtonPropertyIds {
    // In the order of the looks' textures: normal, disabled, highlight, down, icon, sign, focus.
    int textures[7];
    int checkboxMode, focusOffset, signOffsetX, signOffsetY, enterSound, downSound;
};

// The static is filled on the first call, so each name is looked up once. The initializers must
// stay in the order of the struct's fields.
const ButtonPropertyIds& ButtonIds() {
    static const ButtonPropertyIds ids{
        {GetPropertyId("texture"), GetPropertyId("disabled_texture"), GetPropertyId("highlight_texture"),
         GetPropertyId("down_texture"), GetPropertyId("icon_texture"), GetPropertyId("sign_texture"),
         GetPropertyId("focus_texture")},
        GetPropertyId("checkbox_mode"),
        GetPropertyId("focus_texture_offset"),
        GetPropertyId("sign_offset_x"),
        GetPropertyId("sign_offset_y"),
        GetPropertyId("mouse_enter_sound"),
        GetPropertyId("mouse_down_sound"),
    };
    return ids;
}

// The size is kept by the texture, so it is set right before each draw rather than relying on what
// an earlier draw left.
void DrawSized(GUITexture* texture, const Size& size, const Point& at, uint32_t colour) {
    texture->SetSize(size);
    texture->Draw(at, colour);
}

}  // namespace

Button::Button() {
    m_className = "Button";
    Reset();
}

Button::~Button() {
    if (m_pressed) ClearWindowIgnoredKinds();
}

void Button::FillProperties() {
    Panel::FillProperties();
    AddProperty("highlight_texture", "");
    AddProperty("down_texture", "");
    AddProperty("disabled_texture", "");
    AddProperty("checkbox_mode", false);
    AddProperty("icon_texture", "");
    AddProperty("sign_texture", "");
    AddProperty("focus_texture", "");
    AddProperty("focus_texture_offset", 0);
    AddProperty("sign_offset_x", 0);
    AddProperty("sign_offset_y", 0);
    AddProperty("mouse_enter_sound", "select_button");
    AddProperty("mouse_down_sound", "push_button");
    (void)ButtonIds();
}

void Button::FillEvents() {
    Panel::FillEvents();
    DeclareEvent(MT_BUTTON_SET_CHECKED);
}

void Button::FillMessageHandlers() {
    Panel::FillMessageHandlers();
    SetMessageHandler(MT_BUTTON_SET_CHECKED, &Button::HandleSetChecked);
}

bool Button::IsCheckBox() const { return GetPropertyValue<bool>(ButtonIds().checkboxMode); }

void Button::SetChecked(bool checked) {
    if (!IsCheckBox() || checked == m_checked) return;
    m_checked = checked;
    SetReportedValue("checked", checked);
}

bool Button::HandleSetChecked(const InterfaceMessage& message) {
    SetChecked(message.GetParameterValueByName("checked").GetBool());
    return true;
}

// ---- the look

void Button::UpdateState() {
    // The first case that fits wins. A checked box without a check mark is highlighted while the
    // pointer is over it and shows the down look once the pointer leaves. A press shows only
    // together with hover or a key: moving the pointer off a held button drops the down look,
    // although m_pressed stays set.
    if (!GetBool(Ids().active))
        m_state = STATE_DISABLED;
    else if (m_hover || m_keyPressed)
        m_state = m_pressed ? STATE_DOWN : STATE_HIGHLIGHT;
    else if (IsCheckBox() && !m_textures[SIGN])
        // Without a check mark the checked state shows as the down look.
        m_state = m_checked ? STATE_DOWN : STATE_NORMAL;
    else
        m_state = IsFocused() ? STATE_HIGHLIGHT : STATE_NORMAL;
}

bool Button::Update(float seconds) {
    UpdateState();
    return Panel::Update(seconds);
}

bool Button::ApplyChanges() {
    UpdateState();
    if (m_state == STATE_DISABLED) {
        GiveUpFocus();
        m_pressed = false;
    }
    const ButtonPropertyIds& ids = ButtonIds();
    GUITexturesManager& textures = GUITexturesManager::Instance();
    // The property ids and the Look values run in the same order, so one index serves both.
    for (int look = 0; look < TEXTURE_COUNT; ++look) m_textures[look] = textures.GetTexture(GetString(ids.textures[look]));
    m_focusOffset = GetInt(ids.focusOffset);
    return Panel::ApplyChanges();
}

bool Button::Draw(float seconds) {
    UpdateState();
    // The State values 0 to 3 equal the first four Look values, so the state picks its texture
    // directly: STATE_DOWN is 3, as is LOOK_DOWN. Changing the order of either enum breaks this.
    GUITexture* look = m_textures[m_state];
    if (!look && m_state != STATE_DISABLED)
        look = m_textures[LOOK_HIGHLIGHT] ? m_textures[LOOK_HIGHLIGHT] : m_textures[LOOK_NORMAL];
    // Set to true or false on each draw, so the highlight of a button drawn earlier does not carry
    // over to this one.
    System::GetRender()->SetHighlight(m_state == STATE_HIGHLIGHT);

    // Without a look texture, as for a disabled button that names none, the icon is handed over
    // instead. The size read next serves the focus frame, the icon and the look alike.
    SetDrawnTexture(look ? look : m_textures[ICON]);
    const Size size = GetTextureSize();
    VisualComponent::Draw(seconds);

    const Rect& outer = GetOuterRect();
    const uint32_t colour = GetColor();
    // With a size of 100 by 40 and an offset of 5 the frame is 90 by 35; an offset of 50 leaves no
    // width, and the frame is not drawn.
    const int offset = m_focusOffset;
    // The frame loses the offset twice in width but once in height.
    if (m_textures[FOCUS] && IsFocused() && size.width - 2 * offset > 0 && size.height - offset > 0)
        DrawSized(m_textures[FOCUS], Size{size.width - 2 * offset, size.height - offset},
                  Point{outer.x + offset, outer.y + offset}, colour);
    if (m_textures[ICON]) DrawSized(m_textures[ICON], size, Point{outer.x, outer.y}, colour);
    if (m_textures[SIGN] && m_checked) {
        const ButtonPropertyIds& ids = ButtonIds();
        // Unlike the other layers, the check mark is drawn without setting a size first.
        m_textures[SIGN]->Draw(Point{outer.x + GetInt(ids.signOffsetX), outer.y + GetInt(ids.signOffsetY)}, colour);
    }
    if (look) DrawSized(look, size, Point{outer.x, outer.y}, colour);
    return true;
}

// ---- sounds

void Button::PlayNamedSound(int propertyId) {
    std::string name = GetString(propertyId);
    if (name.empty()) return;
    // Sounds are asked for in lower case, so the property may be written in any case.
    StdLib::ToLower(name);
    System::GetSoundManager()->PlaySound(name);
}

void Button::PlayEnterSound(bool fromPointer) {
    // m_state is the look computed last, so "active" is asked as well, for a button switched off
    // since then.
    if ((fromPointer && IsFocused()) || m_state == STATE_DISABLED || !GetBool(Ids().active)) return;
    PlayNamedSound(ButtonIds().enterSound);
}

void Button::PlayDownSound() {
    if (m_state != STATE_DISABLED) PlayNamedSound(ButtonIds().downSound);
}

// ---- input and focus

int Button::OnMouseDown(const InputEvent& event) {
    Panel::OnMouseDown(event);
    if (event.IsKey()) {
        // A hot key pressing the button takes the focus to it.
        if (VisualWindow* window = FindOwnerLayer()) window->SetFocusedComponent(this);
        // Stands in for the pointer in UpdateState, so a key press shows the down look wherever
        // the pointer is.
        m_keyPressed = true;
    }
    m_pressed = true;
    // Must come before the sound: PlayDownSound tests m_state, and an inactive button has to be
    // silent.
    UpdateState();
    PlayDownSound();
    return 2;
}

int Button::OnMouseClick(const InputEvent& event) {
    Panel::OnMouseClick(event);
    if (event.IsKey()) m_keyPressed = false;
    m_pressed = false;
    UpdateState();
    // The look above was computed with the old check; the next Update or Draw takes in the new
    // one.
    if (IsCheckBox()) SetChecked(!m_checked);
    return 2;
}

void Button::OnMouseEnter(const InputEvent& event) {
    Panel::OnMouseEnter(event);
    m_hover = true;
    PlayEnterSound(true);
    UpdateState();
}

void Button::OnMouseExit(const InputEvent& event) {
    Panel::OnMouseExit(event);
    m_hover = false;
    UpdateState();
}

void Button::OnMouseRelease(const InputEvent& event) {
    Panel::OnMouseRelease(event);
    if (event.Button() != InputEvent::LEFT_BUTTON) return;
    m_pressed = false;
    UpdateState();
    ClearWindowIgnoredKinds();
}

void Button::OnSetFocus() {
    // With the pointer already over the button, its arrival has had its chance to sound, so focus
    // adds no second sound.
    if (!m_hover) PlayEnterSound(false);
    UpdateState();
}

void Button::OnLostFocus() {
    // Otherwise a key press cut short by a focus change would leave the button looking highlighted
    // or down.
    m_keyPressed = false;
    UpdateState();
}

// ---- the window

void Button::OnWindowClosed() {
    Reset();
    // Reset clears the flags but does not recompute the look.
    UpdateState();
    ClearWindowIgnoredKinds();
}

void Button::Reset() {
    m_pressed = false;
    m_hover = false;
    m_keyPressed = false;
    // The constructor runs this too; both helpers do nothing when there is no owner window.
    // m_checked is left alone, so a check box keeps its state when its window closes.
    GiveUpFocus();
    ClearWindowIgnoredKinds();
}

void Button::GiveUpFocus() {
    // Without this test, resetting one button would take the focus from another component.
    if (!IsFocused()) return;
    if (VisualWindow* window = FindOwnerLayer()) window->SetFocusIndex(-1);
}

void Button::ClearWindowIgnoredKinds() {
    if (VisualWindow* window = FindOwnerLayer()) window->SetIgnoredKinds(0);
}

void SetButtonChecked(const std::string& window, const std::string& component, bool checked) {
    Application& application = Application::Instance();
    application.BeginMessage(window, component, MT_BUTTON_SET_CHECKED);
    // The name and the bool type must match what HandleSetChecked reads. A button that is not in
    // check-box mode ignores the message.
    application.AddParameter("checked", PropertyValue(checked));
    application.EndMessage();
}

}  // namespace GUI
