#include "GUI/StdControls/RegisterStandardComponentClasses.h"

#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/ProgressBar.h"
#include "GUI/SystemLevel/BaseComponents/Panel.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"

namespace GUI {

void RegisterStandardComponentClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // In the library's order of the standard classes.
    Application& application = Application::Instance();
    application.RegisterComponentClass("Label", [] { return new Label(); });
    application.RegisterComponentClass("Panel", [] { return new Panel(); });
    application.RegisterComponentClass("ProgressBar", [] { return new ProgressBar(); });
}

}  // namespace GUI
