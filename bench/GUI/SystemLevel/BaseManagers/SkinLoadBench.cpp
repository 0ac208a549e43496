// Loading a skin and carrying templates into the top window, over resources held in memory.
//
// BM_SkinLoad/N: one change of skin (close, unload, registry, defaults, templates, N window files
// of 21 components each, reopen) between two skins of N windows, for 15 and 60 windows. The
// loaded-window table holds at most 64 windows, so 240 windows cannot be loaded at once:
// BM_SkinLoadRegistry/240 changes between skins of 240 registered windows without loading them.
// BM_ApplyTemplates/T: ApplyTemplatesToTopWindow with T templates over a window of 21 components.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Interfaces/ICursor.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "bench/GUI/SystemLevel/BenchClasses.h"
#include "engine/platform/MessageBox.h"
#include "txml/Document.h"

namespace {

// Serves resources from a map of full path to contents. Streams are given the address of the
// stored bytes; Fill writes the map before the interface starts and it is not changed afterwards,
// so those addresses stay valid while the interface runs.
class MemoryProvider : public GUI::IFileStreamProvider {
public:
    std::unique_ptr<StdLib::IStreamIn> Open(const std::string& name) override {
        const auto found = files.find(name);
        // The name must equal a key exactly, folders included; an unknown name gives a null
        // stream.
        if (found == files.end()) return nullptr;
        return std::make_unique<StdLib::MemoryStreamIn>(static_cast<int>(found->second.size()), found->second.data());
    }
    bool Exists(const std::string& name) override { return files.count(name) != 0; }
    // Leaves the result list untouched, so a search by folder finds nothing and resources can be
    // reached only by their names.
    void FindFiles(const std::string&, const std::string&, bool, std::vector<std::string>&) override {}

    std::map<std::string, std::string> files;
};

// Stands in for a real cursor: it reports itself ready and drawn, ignores changes of shape and
// position, and returns points unmapped, so no cursor work enters the measured times.
class NoCursor : public GUI::ICursor {
public:
    void SetCursor(const std::string&) override {}
    std::string GetCursorName() override { return std::string(); }
    void Show() override {}
    void Hide() override {}
    bool IsShown() override { return false; }
    bool IsReady() override { return true; }
    bool Draw(float) override { return true; }
    void SetPosition(const GUI::Point&) override {}
    GUI::Point MapPoint(const GUI::Point& point) override { return point; }
    void Reserved1() override {}
    void Reserved2() override {}
    void SetOption(int) override {}
    void Reserved3() override {}
};

// The PC section must agree with the keys written by Fill: its "/ui/" and "/ui/common/" are the
// prefixes of the files stored there. Interface starts with PLATFORM_PC, so the other section only
// needs to be present with its own paths.
const char* const kFolders =
    R"(<Folders><Platform_PC><GUI rootPath="/ui/" locPath="/ui/loc/" editorRootPath="/edit/" editorLocPath="/edit/loc/")"
    R"( texturesPath="/ui/t/" fontsPath="/ui/f/" commonPath="/ui/common/"/></Platform_PC><Platform_XBOX360>)"
    R"(<GUI rootPath="/x/" locPath="/x/" editorRootPath="/x/" editorLocPath="/x/" texturesPath="/x/" fontsPath="/x/")"
    R"( commonPath="/x/"/></Platform_XBOX360></Folders>)";

const char* const kTaggedText =
    "<TaggedText><Defaults><s_font_face>F</s_font_face><s_font_color>white</s_font_color>"
    "<i_font_kerning>0</i_font_kerning><i_text_indent>0</i_text_indent><f_text_lineInterval>1</f_text_lineInterval>"
    "<i_text_leftMargin>0</i_text_leftMargin><i_text_topMargin>0</i_text_topMargin>"
    "<i_text_rightMargin>0</i_text_rightMargin><i_text_bottomMargin>0</i_text_bottomMargin></Defaults>"
    "<StandardText><b_processStandardText>false</b_processStandardText><i_maxTextLength>1024</i_maxTextLength>"
    "</StandardText></TaggedText>";

std::string Component(const std::string& className, const std::string& name, int left, int top,
                      const std::string& children = std::string()) {
    // The name serves as tag content for both s_name and s_alias and is inserted without escaping,
    // so it must hold no XML markup characters. Component("Label", "label3", 10, 90) gives a Label
    // at (10, 90) of 80 x 20, with no components element because children is empty.
    return "<" + className + "><s_name>" + name + "</s_name><s_alias>" + name + "</s_alias><difference_list><i_left>" +
           std::to_string(left) + "</i_left><i_top>" + std::to_string(top) +
           "</i_top><i_width>80</i_width><i_height>20</i_height></difference_list>" +
           (children.empty() ? std::string() : "<components>" + children + "</components>") + "</" + className + ">";
}

// A panel with 10 labels and 10 buttons.
std::string WindowFile(const std::string& name) {
    std::string children;
    // Rows are 30 apart and controls 20 high, so they do not overlap. Row 3 has its top at 90,
    // with the label spanning x 10 to 90 and the button 100 to 180.
    for (int i = 0; i < 10; ++i) {
        children += Component("Label", "label" + std::to_string(i), 10, 30 * i);
        children += Component("Button", "button" + std::to_string(i), 100, 30 * i);
    }
    return "<Root>" + Component("Panel", name, 0, 0, children) + "</Root>";
}

// Two skins "A" and "B" of `windows` registered windows each and `templates` templates.
void Fill(MemoryProvider& provider, int windows, int templates) {
    auto& files = provider.files;
    files["/Folders.xml"] = kFolders;
    files["/ui/settings.xml"] =
        "<Settings><s_current_skin>A</s_current_skin><Mouse><f_inputCursorBlinkTime>0.5</f_inputCursorBlinkTime>"
        "</Mouse></Settings>";
    files["/ui/common/taggedText.xml"] = kTaggedText;
    files["/ui/common/colors.xml"] = R"(<Colors><Color name="white" value="0xFFFFFFFF"/></Colors>)";
    files["/ui/skins.xml"] = "<Skins>";
    // Both skins get the same contents under different folders, so a change from A to B has as
    // much to load as one from B to A.
    for (const std::string skin : {"A", "B"}) {
        // The skin list is opened before this loop, grows by one element per skin and is closed
        // after it, so it is well-formed XML only once Fill returns.
        files["/ui/skins.xml"] += "<" + skin + "><s_folder>" + skin + "/</s_folder><s_windows_dir>w/</s_windows_dir>" +
                                  "<s_templates_dir></s_templates_dir><s_windows_registry_filename>windows.xml" +
                                  "</s_windows_registry_filename></" + skin + ">";
        std::string registry = "<Windows>";
        for (int w = 0; w < windows; ++w) {
            // One name ties together the registry entry, the file and the panel inside it. For
            // skin A and w = 3 the registry gets s_W3 with the value W3.xml, and the contents go
            // to /ui/A/w/W3.xml.
            const std::string name = "W" + std::to_string(w);
            registry += "<s_" + name + ">" + name + ".xml</s_" + name + ">";
            files["/ui/" + skin + "/w/" + name + ".xml"] = WindowFile(name);
        }
        files["/ui/" + skin + "/windows.xml"] = registry + "</Windows>";
        std::string templateFile = "<Templates>";
        for (int t = 0; t < templates; ++t) {
            // As with windows, the element and the label in it share a name: t = 2 adds a T2
            // element holding a Label called T2.
            const std::string name = "T" + std::to_string(t);
            templateFile += "<" + name + ">" + Component("Label", name, 0, 0) + "</" + name + ">";
        }
        files["/ui/" + skin + "/templates.xml"] = templateFile + "</Templates>";
        files["/ui/" + skin + "/DefaultPropertyValues.xml"] =
            "<DefaultPropertyValues><LABEL><s_font>F</s_font></LABEL></DefaultPropertyValues>";
    }
    files["/ui/skins.xml"] += "</Skins>";
}

// The interface started over the skins; assertions of the empty texture files go on, anything
// fatal ends the benchmark.
class Interface {
public:
    // The order matters. The message handler comes first so that assertions raised during start-up
    // are already answered, the files must exist before Folders.xml is read, and the platform is
    // set from that document before the application starts. The application receives the addresses
    // of m_cursor and m_provider, so this object has to outlive its use of them.
    Interface(int windows, int templates, bool loadAllWindows) {
        xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest& request) -> int {
            // Other kinds of message get the answer IDCANCEL without showing a box, so a run is
            // not held up waiting for a user.
            if (request.kind == xPlatform::eBoxKind::Fatal) std::abort();
            return xPlatform::IDCANCEL;
        });
        GUIBench::SetUpClasses();
        Fill(m_provider, windows, templates);
        TXML::Document folders;
        m_provider.OpenTXML(folders, "/Folders.xml", TXML::Document::FormatAuto);
        GUI::Platform::Init(folders.GetRoot(), GUI::PLATFORM_PC);
        GUI::Application::Instance().Init(loadAllWindows, true, &m_cursor, &m_provider);
    }
    // The destructor body runs before the members are destroyed, so the application is reset while
    // the provider and cursor it was given still exist. The handler is removed last so that
    // messages raised during the reset are still answered.
    ~Interface() {
        GUI::Application::ResetForTests();
        GUI::Platform::Reset();
        xPlatform::SetMessageBoxHandler({});
    }

private:
    MemoryProvider m_provider;
    NoCursor m_cursor;
};

// The interface starts outside the timed loop with skin A, as settings.xml names it. The first
// iteration therefore goes to B and the flag then alternates, so each iteration asks for the skin
// that is not current; asking for the same one twice would not measure a change.
void SwitchSkins(benchmark::State& state, int windows, bool loadAllWindows) {
    Interface interface(windows, 1, loadAllWindows);
    GUI::Application& app = GUI::Application::Instance();
    bool toB = true;
    for (auto _ : state) {
        app.SetSkin(toB ? "B" : "A", false, loadAllWindows);
        toB = !toB;
    }
    // Counts windows, not changes of skin: with 60 windows, 10 iterations report 600 items, which
    // lets the rates for different N be compared per window.
    state.SetItemsProcessed(state.iterations() * windows);
}

void BM_SkinLoad(benchmark::State& state) { SwitchSkins(state, static_cast<int>(state.range(0)), true); }
BENCHMARK(BM_SkinLoad)->Arg(15)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_SkinLoadRegistry(benchmark::State& state) { SwitchSkins(state, static_cast<int>(state.range(0)), false); }
BENCHMARK(BM_SkinLoadRegistry)->Arg(240)->Unit(benchmark::kMillisecond);

void BM_ApplyTemplates(benchmark::State& state) {
    const int templates = static_cast<int>(state.range(0));
    Interface interface(1, templates, true);
    // W0 is the single window that Fill registers here. It is opened before timing because the
    // templates go to the top window, and it is declared after the interface so that it is
    // destroyed before the application is reset.
    GUI::LogicWindow window("W0");
    window.Open(2, 0);
    GUI::Application& app = GUI::Application::Instance();
    for (auto _ : state) app.ApplyTemplatesToTopWindow();
    // Items are templates, so the rate stays level from 10 to 1000 if the cost grows in proportion
    // to their number.
    state.SetItemsProcessed(state.iterations() * templates);
}
BENCHMARK(BM_ApplyTemplates)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
