// libFuzzer target: a skin's text documents as the application reads them - a window file (its
// first component node made and loaded by class name, entered as a loaded window, laid out and
// unloaded), the same document read as a windows registry and as class default property values.
// Skins are shipped data: a fatal error or an assertion ends the input through the message box,
// as it may end the game; anything else (a crash, a hang, a leak) is a finding.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "GUI/StdControls/RegisterStandardComponentClasses.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/ComponentLoadFile.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "engine/platform/MessageBox.h"
#include "tests/support/InterfaceText.h"
#include "txml/Document.h"
#include "txml/TXMLException.h"

namespace {

struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void SetUp() {
    static const bool done = [] {
        GUI::RegisterStandardComponentClasses();
        GUI::Application::Instance().InitComponentClasses();
        TestSupport::SetUpInterfaceText();
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetUp();
    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest& request) -> int {
        if (request.kind == xPlatform::eBoxKind::Information) return xPlatform::IDOK;
        throw Refused(request.text);
    });
    GUI::Application& app = GUI::Application::Instance();
    TXML::Document document;
    StdLib::MemoryStreamIn stream(static_cast<int>(size), data);
    try {
        if (document.LoadFromStream(stream, TXML::Document::FormatText, "fuzz.xml")) {
            const TXML::Node& root = document.GetRoot();
            GUI::ComponentLoadFile scope("fuzz.xml");
            app.LoadRegistryFromNode(root);
            app.LoadDefaultPropertyValues(root);
            if (root.GetNodeCount() > 0) {
                if (GUI::BaseComponent* window = app.LoadComponentFromNode(root.GetNode(0))) {
                    app.RegisterWindow("FUZZ", window);
                    window->Update(0.0f);
                }
            }
        }
    } catch (const Refused&) {
    } catch (const TXML::TXMLException&) {
    }
    app.UnloadWindows();
    xPlatform::SetMessageBoxHandler({});
    return 0;
}
