#include "GUI/StdControls/RegisterStandardComponentClasses.h"

#include "GUI/StdControls/Button.h"
#include "GUI/StdControls/ButtonWithText.h"
#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/ProgressBar.h"
#include "GUI/StdControls/ScrollBar.h"
#include "GUI/StdControls/ScrollText.h"
#include "GUI/SystemLevel/BaseComponents/Panel.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"

namespace GUI {

void RegisterStandardComponentClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // In the library's order of the standard classes.
    Application& application = Application::Instance();
    application.RegisterComponentClass("Button", [] { return new Button(); });
    application.RegisterComponentClass("ButtonWithText", [] { return new ButtonWithText(); });
    application.RegisterComponentClass("Label", [] { return new Label(); });
    application.RegisterComponentClass("Panel", [] { return new Panel(); });
    application.RegisterComponentClass("ProgressBar", [] { return new ProgressBar(); });
    application.RegisterComponentClass("ScrollBar", [] { return new ScrollBar(); });
    application.RegisterComponentClass("ScrollText", [] { return new ScrollText(); });
}

}  // namespace GUI
