#include "engine/ui/SceneView.h"

#include <memory>

#include "engine/dda/Declare.h"
#include "engine/dda/Exchange.h"
#include "engine/ui/Input.h"

namespace xSceneControl {

namespace {
eSceneView* view = nullptr;
}  // namespace

eSceneView::~eSceneView() {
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
    return false;  // the scene control takes the event on
}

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
