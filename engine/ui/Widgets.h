#pragma once
// The editors' small widgets (headless records, nothing drawn): static texts, groups, framed
// cells, colour squares, lists and combo boxes. Each keeps what the editors set on it; a widget
// the user works (a click on a colour square, a selection in a list or a combo box) tells its
// parent through NotifyParent (Dialog.h), so tests drive the same path a click would.
//
//     auto* square = box->AddChild(std::make_unique<xUi::ColorQuad>("cell"));
//     square->Skin(xUi::SKIN_COLOR, xColors::RED);
//     square->Click(xUi::xInput::MOUSE_RIGHT);   // the box hears {265, square, 512}
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Colors.h"
#include "engine/ui/Dialog.h"

namespace xUi {

// The skin properties a widget takes.
enum eSkinProperty : int { SKIN_COLOR = 0, SKIN_STYLE = 1 };

// A line of text (a label, a caption): the editors' markup ("<e(shadow)c(ff0000)>") is kept as
// written.
class Text : public eDialog {
public:
    explicit Text(std::string name = {}, std::string text = {}) : eDialog(std::move(name)), m_text(std::move(text)) {}
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

private:
    std::string m_text;
};

// A titled frame round other widgets; what they tell it goes on to its parent as it is.
class Group : public eDialog {
public:
    explicit Group(std::string name = {}, std::string title = {}) : eDialog(std::move(name)), m_title(std::move(title)) {}
    const std::string& Title() const { return m_title; }
    void Title(std::string title) { m_title = std::move(title); }
    void OnNotifyFrom(const eNotification& notification) override { PassToParent(notification); }

private:
    std::string m_title;
};

// A plain cell: framed or not, taking the mouse or blind to it.
class Dialog : public eDialog {
public:
    explicit Dialog(std::string name = {}) : eDialog(std::move(name)) {}
    bool Framed() const { return m_framed; }
    void Framed(bool on) { m_framed = on; }
    bool MouseEnabled() const { return m_mouse; }
    void MouseEnabled(bool on) { m_mouse = on; }

private:
    bool m_framed = false;
    bool m_mouse = true;
};

// A square of one colour. A press of a mouse button on it, while it takes the mouse, tells the
// parent its notification code (NotifyCode) with the button in the field.
class ColorQuad : public Dialog {
public:
    static constexpr int DEFAULT_NOTIFY = 265;

    explicit ColorQuad(std::string name = {}) : Dialog(std::move(name)) {}
    void Skin(eSkinProperty property, eRGBAColor colour);
    eRGBAColor Color() const { return m_colour; }
    int NotifyCode() const { return m_notify; }
    void NotifyCode(int code) { m_notify = code; }
    // A test's click with that button; false when the square takes no clicks (disabled, blind to
    // the mouse).
    bool Click(int button = xInput::MOUSE_LEFT);

    bool OnMouse(const xInput::eEvent& event) override;

private:
    eRGBAColor m_colour = xColors::WHITE;
    int m_notify = DEFAULT_NOTIFY;
};

// A list of text rows with one selected row (-1 none). Selecting a row tells the parent
// NOTIFY_SELECT. The label, the slider that follows the end and the hints switch are kept for
// the editors.
class eList : public eDialog {
public:
    static constexpr int NOTIFY_SELECT = 264;

    explicit eList(std::string name = {}) : eDialog(std::move(name)) {}

    int Count() const { return static_cast<int>(m_rows.size()); }
    // The row's text ("" out of range).
    const std::string& Row(int index) const;
    const std::vector<std::string>& Rows() const { return m_rows; }
    // Appends a row; answers its index.
    int Add(std::string text);
    // Inserts a row before `at` (clamped to 0..Count); the selection stays on its row.
    void Insert(int at, std::string text);
    // Removes a row; false out of range. The selected row removed leaves none selected.
    bool Remove(int index);
    void Clear();
    // The index of the first row of that text, or -1.
    int Find(const std::string& text) const;

    int Selected() const { return m_selected; }
    // The selected row's text, or "".
    const std::string& SelectedText() const { return Row(m_selected); }
    // Selects a row (out of range: none) without telling anyone.
    void SetSelected(int index);
    // A user's selection: selects the row and tells the parent; false out of range.
    bool Select(int index);

    const std::string& Label() const { return m_label; }
    void Label(std::string label) { m_label = std::move(label); }
    bool Slider() const { return m_slider; }
    void Slider(bool on) { m_slider = on; }
    bool Hints() const { return m_hints; }
    void Hints(bool on) { m_hints = on; }

private:
    std::vector<std::string> m_rows;
    int m_selected = -1;
    std::string m_label;
    bool m_slider = true;
    bool m_hints = false;
};

// A closed list of choices with one chosen; a user's choice tells the parent NOTIFY_CHANGE.
class eComboBox : public eList {
public:
    static constexpr int NOTIFY_CHANGE = 271;

    explicit eComboBox(std::string name = {}) : eList(std::move(name)) {}
    // A user's choice: chooses the row and tells the parent; false out of range.
    bool Choose(int index);
};

// A line of text the user types into. Typing tells the parent NOTIFY_CHANGE, the enter key
// NOTIFY_ENTER; SelectAll marks the whole text as selected (typing replaces it).
class eInput : public Text {
public:
    static constexpr int NOTIFY_CHANGE = 264;
    static constexpr int NOTIFY_ENTER = 260;

    explicit eInput(std::string name = {}) : Text(std::move(name)) {}
    void SelectAll() { m_allSelected = true; }
    bool AllSelected() const { return m_allSelected; }
    // A user's typing: the field's new text; tells the parent.
    void Type(std::string text);
    // A user's enter key; tells the parent.
    void Enter() { NotifyParent(NOTIFY_ENTER); }

private:
    bool m_allSelected = false;
};

// A tree of items named by paths: each item's path parts are its folders and its name ("a/b/c" is
// the item "c" in the folder "b" of the folder "a"). One path is selected, with a flag word
// (FLAG_FOLDER: a folder, not an item); the empty path selects nothing. A user's choice tells the
// parent NOTIFY_SELECT.
class eTree : public eDialog {
public:
    static constexpr uint32_t FLAG_FOLDER = 0x1;
    static constexpr int NOTIFY_SELECT = 265;

    explicit eTree(std::string name = {}) : eDialog(std::move(name)) {}

    // Adds the item of the path (parts joined with "/"), once.
    void Insert(const std::string& path);
    void Clear();
    const std::vector<std::string>& Items() const { return m_items; }
    bool Contains(const std::string& path) const;
    void SortMode(int mode) { m_sortMode = mode; }
    int SortMode() const { return m_sortMode; }
    const std::string& Skin() const { return m_skin; }
    void Skin(std::string skin) { m_skin = std::move(skin); }

    // Selects without telling anyone: an item's path, a folder's (FLAG_FOLDER), or "" for none.
    void Select(std::string path, uint32_t flags = 0) {
        m_selected = std::move(path);
        m_selectedFlags = flags;
    }
    const std::string& Selected() const { return m_selected; }
    uint32_t SelectedFlags() const { return m_selectedFlags; }
    // An item (not a folder) is selected.
    bool ItemSelected() const { return !m_selected.empty() && !(m_selectedFlags & FLAG_FOLDER); }
    // A user's choice: selects and tells the parent.
    void Choose(std::string path, uint32_t flags = 0) {
        Select(std::move(path), flags);
        NotifyParent(NOTIFY_SELECT);
    }

private:
    std::vector<std::string> m_items;
    std::string m_selected;
    uint32_t m_selectedFlags = 0;
    int m_sortMode = 0;
    std::string m_skin;
};

}  // namespace xUi
