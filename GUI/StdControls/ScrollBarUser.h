#pragma once
// The listener of a scroll bar (the controls list, the scroll text): told when it is attached to
// or detached from a bar, and whenever the bar's position changes.
namespace GUI {

class ScrollBar;

namespace GUIPrivate {

class ScrollBarUser {
public:
    virtual ~ScrollBarUser() = default;
    virtual void OnAttach(ScrollBar& /*bar*/) {}
    virtual void OnDetach(ScrollBar& /*bar*/) {}
    virtual void OnScrollPositionChanged(ScrollBar& bar) = 0;
};

}  // namespace GUIPrivate
}  // namespace GUI
