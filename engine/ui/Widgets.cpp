/*
 * Carries out the widgets' state changes and tells the parent about those a user makes. Setters
 * such as SetSelected stay silent, while Select, Choose, Type and a press on a colour square
 * update first and notify afterwards, so a parent's handler reads the new state.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>

namespace xUi {

namespace {
const std::string& NoRow() {
    // Row answers a reference, so the empty text must outlive the call.
    static const std::string none;
    return none;
}
}  // namespace

void ColorQuad::Skin(eSkinProperty property, eRGBAColor colour) {
    if (property == SKIN_COLOR) m_colour = colour;
}

bool ColorQuad::Click(int button) {
    xInput::eEvent event;
    event.code = button;
    event.flags = xInput::F_PRESSED;
    // Going through OnMouse applies the same enabled, mouse and button checks as a real press.
    return OnMouse(event);
}

bool ColorQuad::OnMouse(const xInput::eEvent& event) {
    if (!Enable() || !MouseEnabled() || !event.Pressed()) return false;
    if (event.code != xInput::MOUSE_LEFT && event.code != xInput::MOUSE_RIGHT) return false;
    NotifyParent(m_notify, static_cast<uint16_t>(event.code));
    return true;
}

const std::string& eList::Row(int index) const {
    return index >= 0 && index < Count() ? m_rows[static_cast<size_t>(index)] : NoRow();
}

int eList::Add(std::string text) {
    m_rows.push_back(std::move(text));
    return Count() - 1;
}

void eList::Insert(int at, std::string text) {
    at = std::clamp(at, 0, Count());
    m_rows.insert(m_rows.begin() + at, std::move(text));
    // With row 2 selected, inserting at 1 or at 2 pushes it to 3, and inserting at 3 leaves it. No
    // selection (-1) stays so because at is never negative.
    if (m_selected >= at) ++m_selected;
}

bool eList::Remove(int index) {
    if (index < 0 || index >= Count()) return false;
    m_rows.erase(m_rows.begin() + index);
    if (m_selected == index) m_selected = -1;
    else if (m_selected > index) --m_selected;
    return true;
}

void eList::Clear() {
    m_rows.clear();
    m_selected = -1;
}

int eList::Find(const std::string& text) const {
    const auto it = std::find(m_rows.begin(), m_rows.end(), text);
    return it == m_rows.end() ? -1 : static_cast<int>(it - m_rows.begin());
}

void eList::SetSelected(int index) { m_selected = index >= 0 && index < Count() ? index : -1; }

bool eList::Select(int index) {
    if (index < 0 || index >= Count()) return false;
    m_selected = index;
    NotifyParent(NOTIFY_SELECT);
    return true;
}

bool eComboBox::Choose(int index) {
    if (index < 0 || index >= Count()) return false;
    // SetSelected rather than Select, so the parent hears NOTIFY_CHANGE alone.
    SetSelected(index);
    NotifyParent(NOTIFY_CHANGE);
    return true;
}

void eInput::Type(std::string text) {
    SetText(std::move(text));
    m_allSelected = false;
    NotifyParent(NOTIFY_CHANGE);
}

void eTree::Insert(const std::string& path) {
    if (path.empty() || Contains(path)) return;
    // Inserting at the lower bound keeps the paths sorted, which the binary search in Contains
    // relies on.
    m_items.insert(std::lower_bound(m_items.begin(), m_items.end(), path), path);
}

void eTree::Clear() {
    m_items.clear();
    // Also resets the flag word to 0, without telling the parent.
    Select(std::string());
}

bool eTree::Contains(const std::string& path) const { return std::binary_search(m_items.begin(), m_items.end(), path); }

}  // namespace xUi
