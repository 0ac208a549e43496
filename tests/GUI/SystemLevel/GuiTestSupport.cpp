/*
 * Implements helpers for interface tests: recorders for message boxes and log lines, small
 * component classes, a provider rooted in a folder, and an action that logs its runs. The
 * recorders hook into process-wide services on construction and unhook on destruction.
 * SetUpInterfaceLibrary must run before components are created by class name, which Make takes
 * care of.
 */
#include "GUI/SystemLevel/GuiTestSupport.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "GUI/StdControls/RegisterStandardComponentClasses.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "StdLibrary/Std/LogManager.h"

namespace GuiTest {

// The handler captures this, so the object must stay at one address while it lives. A box is
// stored before the throw, so its text can still be read after a FatalErrorThrown.
Boxes::Boxes() {
    xPlatform::SetMessageBoxHandler([this](const xPlatform::eMessageBoxRequest& box) {
        m_boxes.push_back(box);
        if (box.kind == xPlatform::eBoxKind::Fatal) throw FatalErrorThrown(box.text);
        return box.kind == xPlatform::eBoxKind::Assertion ? xPlatform::IDCANCEL : xPlatform::IDOK;
    });
}

// Installs an empty handler instead of restoring an earlier one, so keep only one Boxes alive at a
// time.
Boxes::~Boxes() { xPlatform::SetMessageBoxHandler({}); }

int Boxes::Count(xPlatform::eBoxKind kind) const {
    int count = 0;
    for (const auto& box : m_boxes)
        if (box.kind == kind) ++count;
    return count;
}

LogLines::LogLines(int channel) : m_channel(channel) { LogManager::AddOutput(channel, this); }

LogLines::~LogLines() { LogManager::RemoveOutput(m_channel, this); }

bool LogLines::Contains(const std::string& part) const {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

void TestPanel::FillProperties() {
    BaseComponent::FillProperties();
    AddProperty("visible", true);
    AddProperty("effect_enabled", false);
    AddProperty("left", 0);
    AddProperty("scale", 1.0f);
    AddProperty("text", "");
    AddProperty("font", "");
}

void TestPanel::FillEvents() {
    BaseComponent::FillEvents();
    DeclareEvent(GUI::MT_MOUSELCLICK);
}

void TestCounter::FillProperties() {
    TestPanel::FillProperties();
    AddProperty("value", 0);
}

// The order matters: the label must exist before its text is linked and before FindChild, whose
// result is used without a null check.
void TestCounter::FillChildren() {
    TestPanel::FillChildren();
    CreateChild("TestPanel", "label", true);
    CreateChild("TestPanel", "label2", true);
    AddLinkedPropertyChecked("caption", "label", "text");
    FindChild("label")->SetPropertyValue("left", 5, true);
}

void PlainComponent::FillProperties() {
    BaseComponent::FillProperties();
    AddProperty("value", 0);
}

// An exact path wins. Otherwise the name is split at either separator and matched folder by
// folder: /RESOURCE\INTERFACE/FRAMES.TUV gives three parts, the empty one before the first slash
// being skipped. If a part has no match, the exact path is returned, so the caller fails as for a
// missing file.
std::string FolderProvider::Resolve(const std::string& name) const {
    namespace fs = std::filesystem;
    const std::string plain = m_root + name;
    std::error_code error;
    if (fs::exists(plain, error)) return plain;
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    fs::path found(m_root);
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) {
        if (part.empty()) continue;
        bool matched = false;
        // With the error code, a part that is not a folder gives an empty range, not an exception.
        // Directory order is unspecified, so of two entries that differ only in case either may
        // win.
        for (const auto& entry : fs::directory_iterator(found, error))
            if (strcasecmp(entry.path().filename().c_str(), part.c_str()) == 0) {
                found = entry.path();
                matched = true;
                break;
            }
        if (!matched) return plain;
    }
    return found.string();
}

std::string SampleDataFolder() {
    const char* folder = std::getenv("TARVANE_SAMPLE_DATA");
    return folder ? folder : "data/sample";
}

void SetUpInterfaceLibrary() {
    // Again after a test shut the application down, which forgets the classes.
    GUI::Application& application = GUI::Application::Instance();
    // TestPanel stands for the whole set: while it is known, nothing is registered again.
    // InitComponentClasses has to come after the registrations.
    if (application.IsComponentClassRegistered("TestPanel")) return;
    application.RegisterComponentClass("TestPanel", [] { return new TestPanel(); });
    application.RegisterComponentClass("TestCounter", [] { return new TestCounter(); });
    application.RegisterComponentClass("PlainComponent", [] { return new PlainComponent(); });
    application.RegisterComponentClass("VisualComponent", [] { return new GUI::VisualComponent(); });
    GUI::RegisterStandardComponentClasses();
    application.InitComponentClasses();
}

// The log is borrowed and may be null; otherwise it must outlive any later run of the action.
RecordingAction::RecordingAction(const std::string& name, std::vector<std::string>* log, bool oneShot)
    : Action(true), m_log(log), m_oneShot(oneShot) {
    m_name = name;
}

void RecordingAction::ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* parent,
                                    GUI::BaseComponent* component, const GUI::InputEvent*) {
    lastRoot = root;
    lastParent = parent;
    lastComponent = component;
    if (m_log) m_log->push_back(GetName());
}

RecordingAction* RegisterRecordingAction(const std::string& name, std::vector<std::string>* log, bool oneShot) {
    auto* action = new RecordingAction(name, log, oneShot);
    GUI::ActionsManager::Instance().RegisterAction(action);
    return action;
}

}  // namespace GuiTest
