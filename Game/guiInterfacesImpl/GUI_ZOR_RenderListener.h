#pragma once
// A game window that draws through the engine around the interface: it hears the render back
// end's frame before and after the interface draws. It joins the back end's list when it is made
// and leaves it when it goes.
namespace Game {

class GUI_ZOR_Render;

class GUI_ZOR_RenderListener {
public:
    GUI_ZOR_RenderListener();
    virtual ~GUI_ZOR_RenderListener();
    GUI_ZOR_RenderListener(const GUI_ZOR_RenderListener&) = delete;
    GUI_ZOR_RenderListener& operator=(const GUI_ZOR_RenderListener&) = delete;

    virtual void OnBeforeGuiRender(GUI_ZOR_Render& /*render*/) {}
    virtual void OnAfterGuiRender(GUI_ZOR_Render& /*render*/) {}
};

}  // namespace Game
