#pragma once
// The hook of a component that hosts a label (the scroll text): told when it is attached to or
// detached from a label, and when the label's text was formatted by a strategy that reports it.
namespace GUI {

class Label;

namespace GUIPrivate {

class LabelUser {
public:
    virtual ~LabelUser() = default;
    virtual void OnAttach(Label& /*label*/) {}
    virtual void OnDetach(Label& /*label*/) {}
    virtual void OnTextFormatted(Label& label) = 0;
};

}  // namespace GUIPrivate
}  // namespace GUI
