/*
 * Registers the component classes used by the benchmarks and builds named, sized visual components
 * from them. The registration runs inside the initializer of a function-local static, so it
 * happens once per process and later calls to SetUpClasses return at once. MakeVisual does not
 * call it, so callers must do so first.
 */
#include "bench/GUI/SystemLevel/BenchClasses.h"

#include "GUI/StdControls/RegisterStandardComponentClasses.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"

namespace GUIBench {
namespace {

class BenchPanel : public GUI::BaseComponent {
public:
    BenchPanel() { m_className = "BenchPanel"; }
    void FillProperties() override {
        // The base class fills its own properties before the panel adds its five.
        BaseComponent::FillProperties();
        AddProperty("visible", true);
        AddProperty("effect_enabled", false);
        AddProperty("left", 0);
        AddProperty("top", 0);
        AddProperty("text", "");
    }
    void FillEvents() override { BaseComponent::FillEvents(); }
    void FillChildren() override { BaseComponent::FillChildren(); }
    void FillMessageHandlers() override { BaseComponent::FillMessageHandlers(); }
};

}  // namespace

void SetUpClasses() {
    static const bool done = [] {
        GUI::Application& application = GUI::Application::Instance();
        application.RegisterComponentClass("BenchPanel", [] { return new BenchPanel(); });
        application.RegisterComponentClass("VisualComponent", [] { return new GUI::VisualComponent(); });
        GUI::RegisterStandardComponentClasses();
        // Has to follow the registrations above, since it initializes the classes registered so
        // far.
        application.InitComponentClasses();
        return true;
    }();
    (void)done;
}

GUI::VisualComponent* MakeVisual(const std::string& className, const std::string& name, int left, int top, int width,
                                 int height) {
    // className must name a registered class derived from VisualComponent; "BenchPanel" derives
    // straight from BaseComponent and does not qualify.
    auto* component = dynamic_cast<GUI::VisualComponent*>(GUI::Application::Instance().CreateComponent(className));
    component->SetName(name);
    component->SetPropertyValue("left", left);
    component->SetPropertyValue("top", top);
    component->SetPropertyValue("width", width);
    component->SetPropertyValue("height", height);
    return component;
}

}  // namespace GUIBench
