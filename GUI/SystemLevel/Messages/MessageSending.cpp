/*
 * Turns property changes into MT_PROPERTIES_CHANGE messages through the application's begin, add
 * and end calls. One shared Batch records whether a batch is open and for which window, and while
 * it is open a message to that window is kept open on the application as well. The window-level
 * calls add to that message, the component-level ones close and reopen it around their own. The
 * typed overloads wrap their value in a PropertyValue and end in one of the two PropertyValue
 * forms.
 */
#include "GUI/SystemLevel/Messages/MessageSending.h"

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"

namespace GUI {
namespace {

struct Batch {
    bool open = false;
    std::string window;
};

// One static object serves every caller and is used without a lock, so batches must stay on one
// thread.
Batch& CurrentBatch() {
    static Batch batch;
    return batch;
}

}  // namespace

void BeginChangePropertiesForWindow(const std::string& windowName) {
    Batch& batch = CurrentBatch();
    // A nested begin leaves the first batch as it is, and the log names that batch's window, not
    // the one asked for. After begin A, begin B, a change goes to A and the first end closes A.
    if (batch.open) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "ERROR: BeginChangePropertiesForWindow(" << ' ' << batch.window
                              << ' ' << ")" << std::endl;
        return;
    }
    batch.open = true;
    batch.window = windowName;
    Application::Instance().BeginMessage(windowName, windowName, MT_PROPERTIES_CHANGE);
}

int EndChangeProperties() {
    Batch& batch = CurrentBatch();
    if (!batch.open) StdLib::ErrorStream() << LOG_PREFIX("GUI") << "ERROR: EndChangeProperties" << std::endl;
    const int count = Application::Instance().EndMessage();
    // Cleared only after EndMessage, so code that runs inside that call still sees the batch as
    // open and cannot begin another.
    batch.open = false;
    return count;
}

bool IsChangePropertiesOpen() { return CurrentBatch().open; }

void ChangeProperty(const std::string& property, const PropertyValue& value) {
    if (!CurrentBatch().open) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "ERROR: ChangeProperty(" << ' ' << property << ' ' << ")"
                              << std::endl;
        return;
    }
    Application::Instance().AddParameter(property, value);
}

void ChangeProperty(const std::string& component, const std::string& property, const PropertyValue& value) {
    const Batch& batch = CurrentBatch();
    if (!batch.open) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "ERROR: ChangeProperty(" << ' ' << batch.window << ", "
                              << component << ' ' << ")" << std::endl;
        return;
    }
    Application& application = Application::Instance();
    // Copied: the window name must not change under the messages that carry it.
    const std::string window = batch.window;
    // Ending the window message first keeps earlier window changes ahead of this one, and
    // reopening it at the end restores what later calls and EndChangeProperties rely on. A window
    // change, a component change and another window change thus make three messages. Two component
    // changes in a row close an empty window message between them.
    application.EndMessage();
    application.BeginMessage(window, component, MT_PROPERTIES_CHANGE);
    application.AddParameter(property, value);
    application.EndMessage();
    application.BeginMessage(window, window, MT_PROPERTIES_CHANGE);
}

void ChangeProperty(const std::string& property, bool value) { ChangeProperty(property, PropertyValue(value)); }
void ChangeProperty(const std::string& property, int value) { ChangeProperty(property, PropertyValue(value)); }
// The value is stored as an int, so numbers from 2147483648 up turn negative: 4294967295 arrives
// as -1.
void ChangeProperty(const std::string& property, unsigned value) {
    ChangeProperty(property, PropertyValue(static_cast<int>(value)));
}
void ChangeProperty(const std::string& property, float value) { ChangeProperty(property, PropertyValue(value)); }
void ChangeProperty(const std::string& property, const std::string& value) {
    ChangeProperty(property, PropertyValue(value));
}
// Without this overload a literal would pick the bool form, since pointer to bool is a built-in
// conversion and beats the one to std::string; "#start" would arrive as true.
void ChangeProperty(const std::string& property, const char* value) {
    ChangeProperty(property, std::string(value ? value : ""));
}

void ChangeProperty(const std::string& component, const std::string& property, bool value) {
    ChangeProperty(component, property, PropertyValue(value));
}
void ChangeProperty(const std::string& component, const std::string& property, int value) {
    ChangeProperty(component, property, PropertyValue(value));
}
void ChangeProperty(const std::string& component, const std::string& property, unsigned value) {
    ChangeProperty(component, property, PropertyValue(static_cast<int>(value)));
}
void ChangeProperty(const std::string& component, const std::string& property, float value) {
    ChangeProperty(component, property, PropertyValue(value));
}
void ChangeProperty(const std::string& component, const std::string& property, const std::string& value) {
    ChangeProperty(component, property, PropertyValue(value));
}
// The null test comes first because std::string must not be built from a null pointer.
void ChangeProperty(const std::string& component, const std::string& property, const char* value) {
    ChangeProperty(component, property, std::string(value ? value : ""));
}

}  // namespace GUI
