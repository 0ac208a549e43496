#pragma once
// The scene view: the dialog through which the scene is seen and played, made inside a page
// (the game's main page) by ViewCreate and named "scene_view". It takes the mouse capture while a
// button is held on it (so a drag that leaves it still reaches it) and is a data-definition server
// with the sub-level "shutter" holding "on" (bool): the shutter that hides the scene, which the
// game sets through xDda::xService::Set on the path "shutter/on".
#include "engine/dda/Server.h"
#include "engine/ui/Dialog.h"

namespace xSceneControl {

class eSceneView : public xUi::eDialog, public xDda::eServer {
public:
    static constexpr const char* NAME = "scene_view";
    eSceneView() : xUi::eDialog(NAME) {}
    ~eSceneView() override;

    bool Shutter() const { return m_shutter; }
    void Shutter(bool on) { m_shutter = on; }

    string DDA_Name() const override { return NAME; }
    void DDA_Handle() override;
    // Each hands the event on to the current scene control (Scene_Keydown on a press,
    // Scene_Keyup on a release) and answers whether there was one to hand it to, so that input
    // reaching the view through a dialog over it (the game's workspace) plays on the scene as
    // input reaching it directly does.
    bool OnMouse(const xUi::xInput::eEvent& event) override;
    bool OnKeyDown(const xUi::xInput::eEvent& event) override;
    bool OnKeyUp(const xUi::xInput::eEvent& event) override;

private:
    bool m_shutter = false;
};

// The scene view, or null before ViewCreate (and after its page is gone).
eSceneView* View();
// Makes the scene view inside the page, the size of the page (one view at a time: another
// ViewCreate answers the existing one). Null for a null page.
eSceneView* ViewCreate(xUi::eDialog* page);

}  // namespace xSceneControl
