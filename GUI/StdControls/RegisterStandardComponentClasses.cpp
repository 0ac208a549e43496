/*
 * Ties each standard component's class name to a factory that makes a new object of that class on
 * the heap. Other code uses the names as text: ScrollBar creates its parts as "Panel" and
 * "Button", ScrollText its children as "ScrollBar" and "Label", so the spelling here has to match
 * theirs. A check at the start makes a repeated call return without registering again.
 */
#include "GUI/StdControls/RegisterStandardComponentClasses.h"

#include "GUI/StdControls/Button.h"
#include "GUI/StdControls/ButtonWithText.h"
#include "GUI/StdControls/ControlsList.h"
#include "GUI/StdControls/Counter.h"
#include "GUI/StdControls/Edit.h"
#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/OptionsSlider.h"
#include "GUI/StdControls/ProgressBar.h"
#include "GUI/StdControls/ScrollBar.h"
#include "GUI/StdControls/ScrollText.h"
#include "GUI/SystemLevel/BaseComponents/Panel.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Interfaces/System.h"

namespace GUI {

void RegisterStandardComponentClasses() {
    // Once, until a shut-down application forgets its classes.
    if (Application::Instance().IsComponentClassRegistered("ScrollText")) return;
    // In the library's order of the standard classes.
    System::RegisterComponentClass("Button", [] { return new Button(); });
    System::RegisterComponentClass("ButtonWithText", [] { return new ButtonWithText(); });
    System::RegisterComponentClass("Counter", [] { return new Counter(); });
    System::RegisterComponentClass("OptionsSlider", [] { return new OptionsSlider(); });
    System::RegisterComponentClass("ControlsList", [] { return new ControlsList(); });
    System::RegisterComponentClass("Edit", [] { return new Edit(); });
    System::RegisterComponentClass("Label", [] { return new Label(); });
    System::RegisterComponentClass("Panel", [] { return new Panel(); });
    System::RegisterComponentClass("ProgressBar", [] { return new ProgressBar(); });
    System::RegisterComponentClass("ScrollBar", [] { return new ScrollBar(); });
    // The check above looks for this name alone. It is registered last, so finding it means the
    // registrations before it have run as well.
    System::RegisterComponentClass("ScrollText", [] { return new ScrollText(); });
}

}  // namespace GUI
