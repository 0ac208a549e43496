/*
 * Keeps one scene view at a time and feeds the presses and releases it receives to the current
 * scene control. ViewCreate moves the dialog into its page, so the pointer held here is only
 * borrowed and the destructor has to reset it.
 */
#include "engine/ui/SceneView.h"

#include <memory>

#include "engine/dda/Declare.h"
#include "engine/dda/Exchange.h"
#include "engine/ui/Input.h"
#include "engine/ui/SceneControl.h"

namespace xSceneControl {

namespace {
eSceneView* view = nullptr;

// An event that is neither a press nor a release reaches no handler, yet still answers true while
// a control is current.
bool PassOn(const xUi::xInput::eEvent& event) {
    eSceneControl* control = Current();
    if (!control) return false;
    if (event.Pressed()) control->Scene_Keydown(event);
    else if (event.Released()) control->Scene_Keyup(event);
    return true;
}
}  // namespace

eSceneView::~eSceneView() {
    // Only the registered view clears the pointer, so destroying some other instance does not make
    // View() forget the live one.
    if (view == this) view = nullptr;
}

void eSceneView::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (xDda::SublevelBegin("shutter")) {
        xDda::Exchange("on", m_shutter);
        xDda::SublevelEnd();
    }
}

bool eSceneView::OnMouse(const xUi::xInput::eEvent& event) {
    if (!Enable()) return false;
    // A press captures the mouse for the view until every button is up again.
    if (event.flags & xUi::xInput::F_PRESSED) xUi::SetCapture(this);
    else if ((event.flags & xUi::xInput::F_RELEASED) && xUi::GetCapture() == this && (xUi::MouseButtons() & 0x700) == 0)
        xUi::ResetCapture();
    return PassOn(event);
}

bool eSceneView::OnKeyDown(const xUi::xInput::eEvent& event) { return Enable() && PassOn(event); }

bool eSceneView::OnKeyUp(const xUi::xInput::eEvent& event) { return Enable() && PassOn(event); }

eSceneView* View() { return view; }

eSceneView* ViewCreate(xUi::eDialog* page) {
    if (!page) return nullptr;
    if (view) return view;
    auto made = std::make_unique<eSceneView>();
    made->SetPlace(0, 0, page->Width(), page->Height());
    view = static_cast<eSceneView*>(page->AddChild(std::move(made)));
    return view;
}

}  // namespace xSceneControl
