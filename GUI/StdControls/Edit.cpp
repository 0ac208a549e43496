/*
 * Edits the "text" property through a working copy, with a caret and a visible part cut from the
 * first visible character on. A key press copies the property, changes the copy, writes it back
 * and then syncs; as the two are equal by then, the caret stays. A text set from elsewhere differs
 * from the copy and starts the view over. Enter only sets a flag, which the next Update turns into
 * a message and its handler into an event. Drawing uses the stored visible part and caret
 * position.
 */
#include "GUI/StdControls/Edit.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/GUIUtils/TextCharacters.h"
#include "GUI/StdControls/PriorityKeyMap.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Fonts/Font.h"
#include "GUI/SystemLevel/Fonts/FontsManager.h"
#include "GUI/SystemLevel/Input/KeyText.h"
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"

namespace GUI {
namespace {

constexpr int KEY_ESCAPE = 1;
constexpr int KEY_BACKSPACE = 14;
constexpr int KEY_TAB = 15;
constexpr int KEY_ENTER = 28;
constexpr int KEY_HOME = 199;
constexpr int KEY_LEFT = 203;
constexpr int KEY_RIGHT = 205;
constexpr int KEY_END = 207;
constexpr int KEY_DELETE = 211;

uint32_t ColourOf(const std::string& text) {
    const Dwcolors::ColorTable* table = Dwcolors::ColorTable::Instance();
    return static_cast<uint32_t>(table ? table->GetColor(text) : Dwcolors::ColorTable::ParseColor(text));
}

// Positions, lengths and the length limit count characters, as the fonts do: a character typed
// through the key map may take several bytes, and none is ever split.
int Length(const std::string& text) { return static_cast<int>(CharacterCount(text)); }
// The byte where character `chars` begins (the end when the text has fewer).
std::size_t At(std::string_view text, int chars) { return CharacterBytes(text, static_cast<std::size_t>(std::max(0, chars))); }
// Both numbers are characters, not bytes. Of a one-byte, a two-byte and another one-byte
// character, first 1 and count 1 give the two bytes of the middle one.
std::string Sub(const std::string& text, int first, int count = std::numeric_limits<int>::max()) {
    const std::string_view rest = std::string_view(text).substr(At(text, first));
    return std::string(rest.substr(0, At(rest, count)));
}

}  // namespace

const Edit::EditPropertyIds& Edit::EditIds() {
    static const EditPropertyIds ids{GetPropertyId("text"),           GetPropertyId("font"),
                                     GetPropertyId("font_color"),     GetPropertyId("selection_color"),
                                     GetPropertyId("kerning"),        GetPropertyId("max_text_length"),
                                     GetPropertyId("password_mode")};
    return ids;
}

Edit::Edit() { m_className = "Edit"; }

// The focus is given up here, so that the window does not go on naming a destroyed edit as
// focused.
Edit::~Edit() {
    if (VisualWindow* window = FindOwnerLayer(); window && window->GetFocusedComponent() == this)
        window->SetFocusIndex(-1);
}

void Edit::FillProperties() {
    AddProperty("text", "Edit");
    AddProperty("font", "INT00B");
    AddProperty("font_color", "WHITE");
    AddProperty("selection_color", "NAVY");
    AddProperty("kerning", 0);
    AddProperty("max_text_length", 32000);
    AddProperty("password_mode", false);
    VisualComponent::FillProperties();
    (void)EditIds();
}

void Edit::FillEvents() {
    VisualComponent::FillEvents();
    DeclareEvent(MT_EDIT_ENTER);
}

void Edit::FillMessageHandlers() {
    VisualComponent::FillMessageHandlers();
    SetMessageHandler(MT_EDIT_ENTER, &Edit::HandleEditEnter);
}

bool Edit::HandleEditEnter(const InterfaceMessage&) {
    FireEvent(MT_EDIT_ENTER, nullptr);
    return true;
}

bool Edit::Update(float seconds) {
    // The flag is cleared after sending, so one press gives one message. An edit without a root
    // uses its own name in place of the root's.
    if (m_enterPressed) {
        BaseComponent* root = GetRoot();
        Application& application = Application::Instance();
        application.BeginMessage(root ? root->GetName() : GetName(), GetName(), MT_EDIT_ENTER);
        application.EndMessage();
        m_enterPressed = false;
    }
    return VisualComponent::Update(seconds);
}

bool Edit::ApplyChanges() {
    SyncText();
    UpdateTextColour();
    return VisualComponent::ApplyChanges();
}

bool Edit::IsPropertyMasked(int id) const {
    return id == EditIds().text && GetPropertyValue<bool>(EditIds().passwordMode);
}

// Selection is all or nothing, and an empty text has none.
void Edit::OnSetFocus() { m_allSelected = !GetString(EditIds().text).empty(); }

void Edit::OnLostFocus() { m_allSelected = false; }

void Edit::UpdateTextColour() { m_textColour = ColourOf(GetString(EditIds().fontColor)); }

Font* Edit::GetEditFont() { return FontsManager::Instance().GetFont(GetString(EditIds().font)); }

// The range is in characters, so capping its start at the byte size loses nothing: a text never
// has more characters than bytes. Password mode is passed on, so that the width matches what Draw
// shows.
int Edit::Width(Font& font, const std::string& text, std::size_t first, std::size_t count) {
    const std::size_t begin = At(text, static_cast<int>(std::min<std::size_t>(first, text.size())));
    if (begin >= text.size()) return 0;
    std::string_view part = std::string_view(text).substr(begin);
    part = part.substr(0, CharacterBytes(part, count));
    return font.GetTextWidth(part, static_cast<int>(part.size()), GetInt(EditIds().kerning),
                             GetBool(EditIds().passwordMode));
}

// A negative limit counts as 0, which empties the text and lets nothing be typed.
int Edit::MaxLength() const { return std::max(0, GetPropertyValue<int>(EditIds().maxTextLength)); }

bool Edit::IsIgnored(const InputEvent& event) const {
    return std::any_of(ignoredHotKeys.begin(), ignoredHotKeys.end(),
                       [&event](const HotKey& key) { return key.MatchesWithModifiers(event); });
}

void Edit::SetTextProperty(const std::string& text) { SetPropertyValueById(EditIds().text, PropertyValue(text)); }

void Edit::ClearText() {
    m_text.clear();
    m_visibleText.clear();
    SetTextProperty(std::string());
    m_firstVisibleChar = 0;
    m_inputCursorPosition = 0;
    m_caretX = 0;
}

// ---- the shown part of the text

void Edit::SyncText() {
    std::string property = GetString(EditIds().text);
    const int maxLength = MaxLength();
    if (Length(property) > maxLength) {
        property.resize(At(property, maxLength));
        SetTextProperty(property);
        m_visibleText = m_firstVisibleChar < Length(property) ? Sub(property, m_firstVisibleChar)
                                                              : std::string();
    }
    const Rect rect = GetAbsolutePosition();
    // A new rectangle can change how much fits, so it starts the view over just as a text from
    // elsewhere does.
    if (property != m_text || rect != m_lastRect) {
        m_firstVisibleChar = 0;
        m_inputCursorPosition = 0;
        m_caretX = 0;
        m_text = property;
        m_lastRect = rect;
        if (Font* font = GetEditFont()) UpdateVisibleText(*font);
        else m_visibleText = m_text;
    }
}

// More than a question: on success it also moves the view to the start and shows everything, so
// callers just return. A text exactly as wide as the edit does not count as fitting.
bool Edit::FitsWhole(Font& font) {
    if (!m_text.empty() && Width(font, m_text) >= GetInt(Ids().width)) return false;
    m_firstVisibleChar = 0;
    m_visibleText = m_text;
    return true;
}

void Edit::UpdateVisibleText(Font& font) {
    if (FitsWhole(font)) return;
    const int width = GetInt(Ids().width);
    const int first = std::clamp(m_firstVisibleChar, 0, Length(m_text));
    const int rest = Length(m_text) - first;
    // The widths grow a character at a time: the prefix widths are summed, not measured anew.
    int n = 0;
    int prefix = 0;
    while (n < rest && prefix <= width) {
        prefix += Width(font, m_text, static_cast<std::size_t>(first + n), 1);
        ++n;
        if (prefix > width) break;
    }
    // The visible part may run past the right edge, where Draw clips it. With width 100 and
    // characters of 30 the sum passes the edge at the fourth, at 120, and five are kept if the
    // text has them.
    m_visibleText = Sub(m_text, first, std::min(n + 1, rest));
}

// Adds widths from the last character backwards. With ten characters of 30 and width 100 the sum
// reaches 120 at index 6, so the view starts at 7 and shows three.
void Edit::ScrollToEnd(Font& font) {
    m_inputCursorPosition = Length(m_text);
    if (FitsWhole(font)) return;
    const int width = GetInt(Ids().width);
    int i = Length(m_text) - 1;
    int tail = 0;
    for (; i >= 1; --i) {
        tail += Width(font, m_text, static_cast<std::size_t>(i), 1);
        if (tail > width) break;
    }
    m_firstVisibleChar = i + 1;
    m_visibleText = Sub(m_text, std::min(m_firstVisibleChar, Length(m_text)));
}

// Moves the view when the caret stands at or behind the end of the visible part. With five
// characters visible from 0 and the caret at 5 the new start would be 0 again, so it is pushed on
// by one.
void Edit::ScrollRightToCaret(Font& font) {
    if (m_inputCursorPosition >= m_firstVisibleChar + Length(m_visibleText)) {
        const int old = m_firstVisibleChar;
        m_firstVisibleChar = m_inputCursorPosition - Length(m_visibleText);
        if (m_firstVisibleChar == old) ++m_firstVisibleChar;
    }
    UpdateVisibleText(font);
}

void Edit::UpdateCaretX(Font& font) {
    m_caretX = Width(font, m_visibleText, 0, static_cast<std::size_t>(std::max(0, m_inputCursorPosition - m_firstVisibleChar)));
}

// ---- keys

int Edit::OnKeyDown(const InputEvent& event) {
    VisualComponent::OnKeyDown(event);
    if (!IsActive() || !IsFocused() || IsIgnored(event)) return 0;
    const int scanCode = static_cast<int>(event.code & 0xFF);
    m_restartBlink = true;
    m_enterPressed = scanCode == KEY_ENTER;
    if (scanCode == KEY_ENTER || scanCode == KEY_ESCAPE) {
        // Both keys drop the focus, but only Enter has set the flag that Update looks at.
        if (VisualWindow* window = FindOwnerLayer(); window && window->GetFocusedComponent() == this)
            window->SetFocusIndex(-1);
        return 2;
    }
    if (scanCode == KEY_TAB) return 0;
    const char character = event.ToCharacter();
    int key = scanCode;
    // A key that types or deletes first empties the whole text. Backspace and Delete then find
    // nothing left, and a typed character goes into the empty text. Other keys, apart from the
    // caret keys, are declined and leave the selection.
    if (m_allSelected) {
        // A selection answers Left with the start and Right with the end, deleting nothing.
        if (key == KEY_LEFT) key = KEY_HOME;
        if (key == KEY_RIGHT) key = KEY_END;
        if (key == KEY_HOME || key == KEY_END) {
        } else if (scanCode == KEY_BACKSPACE || scanCode == KEY_DELETE || character != 0) {
            ClearText();
        } else {
            return 0;
        }
        m_allSelected = false;
    }
    Font* font = GetEditFont();
    if (!font) return 0;
    // The copy is taken afresh because the property may have changed since the last sync. It is
    // written back before SyncText, which would otherwise see a difference and send the caret to
    // the start.
    m_text = GetString(EditIds().text);
    ApplyKey(*font, key, character);
    SetTextProperty(m_text);
    UpdateCaretX(*font);
    SyncText();
    return 2;
}

// Changes the copy, the caret and the view together; the caller writes the property. The caret is
// tested against the length because it may date from a longer text.
void Edit::ApplyKey(Font& font, int scanCode, char character) {
    const int length = Length(m_text);
    switch (scanCode) {
        case KEY_HOME:
            m_inputCursorPosition = 0;
            m_firstVisibleChar = 0;
            UpdateVisibleText(font);
            return;
        case KEY_END: ScrollToEnd(font); return;
        case KEY_LEFT:
            if (m_inputCursorPosition > 0) {
                --m_inputCursorPosition;
                if (m_inputCursorPosition < m_firstVisibleChar) {
                    m_firstVisibleChar = m_inputCursorPosition;
                    UpdateVisibleText(font);
                }
            }
            return;
        case KEY_RIGHT:
            if (m_inputCursorPosition < length) {
                ++m_inputCursorPosition;
                ScrollRightToCaret(font);
            }
            return;
        case KEY_BACKSPACE:
            if (m_inputCursorPosition > 0 && m_inputCursorPosition <= length) {
                --m_inputCursorPosition;
                m_text.erase(At(m_text, m_inputCursorPosition), CharacterLengthAt(m_text, At(m_text, m_inputCursorPosition)));
                // Keeps a character in view to the left of the caret. With the view at 5 and the
                // caret going from 6 to 5, the view steps back to 4.
                if (m_inputCursorPosition < m_firstVisibleChar) m_firstVisibleChar = m_inputCursorPosition;
                else if (m_inputCursorPosition == m_firstVisibleChar && m_firstVisibleChar > 0) --m_firstVisibleChar;
                UpdateVisibleText(font);
            }
            return;
        case KEY_DELETE:
            if (m_inputCursorPosition >= 0 && m_inputCursorPosition < length) {
                m_text.erase(At(m_text, m_inputCursorPosition), CharacterLengthAt(m_text, At(m_text, m_inputCursorPosition)));
                if (m_inputCursorPosition < m_firstVisibleChar) m_firstVisibleChar = m_inputCursorPosition;
                UpdateVisibleText(font);
            }
            return;
        default: break;
    }
    // The character only tells whether the key types at all; what it types is looked up from the
    // scan code.
    if (character != 0) InsertText(font, scanCode);
}

void Edit::InsertText(Font& font, int scanCode) {
    std::string typed = PriorityKeyMap::GetText(static_cast<uint32_t>(scanCode));
    if (typed.empty()) typed = ScanCodeToText(scanCode);
    // The cast keeps the bytes of encoded characters, which may be negative as plain char and
    // would then count as control bytes.
    std::erase_if(typed, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '#'; });
    // All or nothing: with 31 of 32 characters used, a key that gives two inserts none of them.
    if (typed.empty() || Length(m_text) + Length(typed) > MaxLength()) return;
    m_inputCursorPosition = std::clamp(m_inputCursorPosition, 0, Length(m_text));
    m_text.insert(At(m_text, m_inputCursorPosition), typed);
    m_inputCursorPosition += Length(typed);
    const int first = std::clamp(m_firstVisibleChar, 0, Length(m_text));
    // Cut anew from the changed text at the old length, by which ScrollRightToCaret measures. Five
    // characters visible from 0 and a caret moved from 5 to 6 give a view from 1, unless the whole
    // text fits.
    m_visibleText = Sub(m_text, first, Length(m_visibleText));
    ScrollRightToCaret(font);
}

int Edit::OnKeyUp(const InputEvent& event) {
    if (IsIgnored(event)) return 0;
    return IsFocused() ? 2 : 0;
}

// ---- the pointer

int Edit::OnMouseClick(const InputEvent& event) {
    VisualComponent::OnMouseClick(event);
    if (event.Button() != InputEvent::LEFT_BUTTON || !IsFocused()) return 0;
    Font* font = GetEditFont();
    if (!font) return 2;
    m_allSelected = false;
    const int x = event.x - GetAbsolutePosition().x;
    // Prefix widths grow a character at a time.
    int k = 0;
    int prefix = 0;
    // Counts the prefixes that end left of the pointer, the empty one included. With characters of
    // 10 and x at 25 the prefixes 0, 10 and 20 count, so k is 3 and the caret goes two characters
    // past the first visible one.
    for (int length = 0; length <= Length(m_visibleText); ++length) {
        if (length > 0) prefix += Width(*font, m_visibleText, static_cast<std::size_t>(length - 1), 1);
        if (prefix >= x) break;
        ++k;
    }
    m_inputCursorPosition = std::max(m_firstVisibleChar + k - 1, m_firstVisibleChar);
    m_inputCursorPosition = std::clamp(m_inputCursorPosition, 0, Length(m_text));
    UpdateCaretX(*font);
    SyncText();
    return 2;
}

int Edit::OnMouseDoubleClick(const InputEvent& event) {
    VisualComponent::OnMouseDoubleClick(event);
    OnSetFocus();
    return 2;
}

// ---- drawing

bool Edit::Draw(float seconds) {
    const bool result = VisualComponent::Draw(seconds);
    Font* font = GetEditFont();
    if (!font) return result;
    RenderInterface& render = *System::GetRender();
    const Rect rect = GetAbsolutePosition();
    const ClipRect saved = render.GetClipRect();
    ClipRect clip{rect.x, rect.y, GetInt(Ids().width) + 1, GetInt(Ids().height) + 1};
    // A saved rectangle of zero size is taken as no clipping. Otherwise the right and bottom edges
    // are held inside it: an edit at 50 with width 100 asks for 101 and, under a clip ending at
    // 120, gets 70.
    if (saved.width != 0 || saved.height != 0) {
        clip.width = std::min(clip.width, saved.x + saved.width - rect.x);
        clip.height = std::min(clip.height, saved.y + saved.height - rect.y);
    }
    render.SetClipRect(clip);

    const int bottom = rect.y + rect.height;
    const int top = bottom - font->GetHeight();
    const bool password = GetBool(EditIds().passwordMode);
    const int kerning = GetInt(EditIds().kerning);
    if (m_allSelected) {
        const auto left = static_cast<float>(rect.x);
        render.DrawRect(RectCorners::Box(left, static_cast<float>(top), left + static_cast<float>(Width(*font, m_visibleText)),
                                         static_cast<float>(bottom)),
                        Color::FromPacked(ColourOf(GetString(EditIds().selectionColor))));
    }
    font->Draw(Point{rect.x, top}, m_visibleText, m_textColour, kerning, font->GetCharWidth(U' '), password);

    // A key press shows the caret at once and starts a new interval, whatever the blink had
    // reached.
    if (m_restartBlink) {
        m_restartBlink = false;
        m_caretVisible = true;
        m_blinkTime = 0.0f;
    } else if (IsFocused()) {
        if (m_blinkTime < Application::InputCursorBlinkTime()) {
            m_blinkTime += seconds;
        } else {
            m_caretVisible = !m_caretVisible;
            m_blinkTime = 0.0f;
        }
    } else {
        m_caretVisible = false;
        m_blinkTime = 0.0f;
    }
    // The caret is drawn after the clip rectangle is restored, so one at the right edge is not cut
    // off by the edit's own.
    render.SetClipRect(saved);

    if (m_caretVisible && !m_allSelected) {
        const auto left = static_cast<float>(rect.x + m_caretX);
        const RectCorners caret = RectCorners::Box(left, static_cast<float>(top),
                                                   left + static_cast<float>(font->GetMaxCharWidth() / 4),
                                                   static_cast<float>(bottom));
        render.DrawRect(caret, Color::FromPacked(m_textColour));
        render.DrawRectOutline(caret, Color{255, 0, 0, 0});
    }
    return result;
}

}  // namespace GUI
