#pragma once
// What the interface library's tests share: message boxes that record (a fatal error throws
// FatalErrorThrown instead of ending the process), recorded log lines, and a few component
// classes registered once with the application before the property id table is frozen.
#include <stdexcept>
#include <string>
#include <vector>

#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/FileSystemStreamProvider.h"
#include "StdLibrary/Std/ILogOutput.h"
#include "engine/platform/MessageBox.h"

namespace GuiTest {

struct FatalErrorThrown : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fatal boxes throw FatalErrorThrown; assertion boxes answer Cancel (go on). Every box is kept.
class Boxes {
public:
    Boxes();
    ~Boxes();
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;

    const std::vector<xPlatform::eMessageBoxRequest>& All() const { return m_boxes; }
    int Count(xPlatform::eBoxKind kind) const;

private:
    std::vector<xPlatform::eMessageBoxRequest> m_boxes;
};

// Records the lines of one log channel (0 debug, 1 error) while it lives.
class LogLines : public LogManager::ILogOutput {
public:
    explicit LogLines(int channel);
    ~LogLines() override;
    void Write(const char* text) override { lines.emplace_back(text); }
    bool Contains(const std::string& part) const;

    std::vector<std::string> lines;

private:
    int m_channel;
};

// The plain file-system provider with every name taken below a folder: "/Folders.xml" with the
// sample resources' folder is "<sample>/Folders.xml". Like the game's resource repository it
// finds a name in any letter case and with either separator ("/RESOURCE\\INTERFACE/FRAMES.TUV").
class FolderProvider : public GUI::FileSystemStreamProvider {
public:
    explicit FolderProvider(std::string root) : m_root(std::move(root)) {}
    std::unique_ptr<StdLib::IStreamIn> Open(const std::string& name) override {
        return FileSystemStreamProvider::Open(Resolve(name));
    }
    bool Exists(const std::string& name) override { return FileSystemStreamProvider::Exists(Resolve(name)); }

private:
    // The file below the root whose path matches the name without regard to case; the name as
    // it stands below the root when none does.
    std::string Resolve(const std::string& name) const;

    std::string m_root;
};

// The sample resources' folder (TARVANE_SAMPLE_DATA, set by CTest).
std::string SampleDataFolder();

// Registers the test component classes ("TestPanel", "TestCounter", "PlainComponent") and the
// library's "VisualComponent" and standard classes, and freezes the property id table,
// whenever they are missing (a shut-down application forgets its classes).
void SetUpInterfaceLibrary();

// "TestPanel": a stand-in for a visual component: "visible" (true), "effect_enabled" (false),
// "left" (0), "scale" (1.0), "text" (""), "font" (""); declares the left-click event. Counts the
// changes it applied.
class TestPanel : public GUI::BaseComponent {
public:
    TestPanel() { m_className = "TestPanel"; }
    void FillProperties() override;
    void FillEvents() override;
    void FillChildren() override { BaseComponent::FillChildren(); }
    void FillMessageHandlers() override { BaseComponent::FillMessageHandlers(); }
    bool ApplyChanges() override {
        ++applied;
        return BaseComponent::ApplyChanges();
    }
    int applied = 0;
};

// "TestCounter": a panel whose code makes two inner panels "label" and "label2", links its
// "caption" to the label's "text" and locks the label's "left" at 5.
class TestCounter : public TestPanel {
public:
    TestCounter() { m_className = "TestCounter"; }
    void FillProperties() override;
    void FillChildren() override;
};

// "PlainComponent": a component without visual properties, only "value" (0).
class PlainComponent : public GUI::BaseComponent {
public:
    PlainComponent() { m_className = "PlainComponent"; }
    void FillProperties() override;
    void FillEvents() override { BaseComponent::FillEvents(); }
    void FillChildren() override { BaseComponent::FillChildren(); }
    void FillMessageHandlers() override { BaseComponent::FillMessageHandlers(); }
    bool ApplyChanges() override {
        ++applied;
        return BaseComponent::ApplyChanges();
    }
    int applied = 0;
};

// A new initialised component of a registered class (owned by the caller).
template <class T>
T* Make(const std::string& className, const std::string& name) {
    SetUpInterfaceLibrary();
    auto* component = dynamic_cast<T*>(GUI::Application::Instance().CreateComponent(className));
    if (component) {
        component->SetName(name);
        component->SetAlias(name);
    }
    return component;
}

// An action that records its runs; registered with the actions manager under its name.
class RecordingAction : public GUI::Action {
public:
    RecordingAction(const std::string& name, std::vector<std::string>* log, bool oneShot = false);
    bool IsOneShot() const override { return m_oneShot; }
    void ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* parent, GUI::BaseComponent* component,
                       const GUI::InputEvent* event) override;

    GUI::BaseComponent* lastRoot = nullptr;
    GUI::BaseComponent* lastParent = nullptr;
    GUI::BaseComponent* lastComponent = nullptr;

private:
    std::vector<std::string>* m_log;
    bool m_oneShot;
};

// Registers a recording action under a name not used before in this process and returns it.
RecordingAction* RegisterRecordingAction(const std::string& name, std::vector<std::string>* log, bool oneShot = false);

}  // namespace GuiTest
