#include "GUI/SystemLevel/Windows/HintWindow.h"

#include "GUI/SystemLevel/BaseManagers/Application.h"

namespace GUI {

HintWindow::HintWindow() : LogicWindow("HINT") { Application::Instance().GetWindowStack().AddListener(this); }

HintWindow::~HintWindow() { Application::Instance().GetWindowStack().RemoveListener(this); }

}  // namespace GUI
