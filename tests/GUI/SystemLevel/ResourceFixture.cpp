/*
 * Supplies resource tests with a file provider that can replace or hide files of the sample tree,
 * and with the platform and managers that load them. Each request is looked up among the hidden
 * names, then among the test's own files, and then in the folders on disk.
 */
#include "GUI/SystemLevel/ResourceFixture.h"

#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Fonts/FontsManager.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexturesManager.h"
#include "GUI/SystemLevel/ResourceSystem/PlainResourcesManager.h"
#include "GUI/SystemLevel/ResourceSystem/TextureResourceManager.h"
#include "GUI/SystemLevel/ResourceSystem/TextureUnitsManager.h"
#include "GUI/SystemLevel/ResourceSystem/TexturesSetManager.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "txml/Document.h"

namespace GuiTest {

// Folds backslashes and ASCII letters, so "\Skin\a.xml" and "/skin/A.XML" share the key
// "/SKIN/A.XML". The maps are searched by this form, so their entries have to be stored under it
// too.
std::string LayeredProvider::Key(std::string name) {
    for (char& c : name) {
        if (c == '\\') c = '/';
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}

std::unique_ptr<StdLib::IStreamIn> LayeredProvider::Open(const std::string& name) {
    // Hiding is checked first and wins even over a file the test has laid over the same name.
    if (m_hidden.count(Key(name))) return nullptr;
    const auto found = m_files.find(Key(name));
    // The name is passed on as it came, not as the folded key.
    if (found == m_files.end()) return FolderProvider::Open(name);
    auto stream = std::make_unique<StdLib::MemoryStreamIn>(static_cast<int>(found->second.size()), found->second.data());
    if (!stream->IsOpened()) return nullptr;
    return stream;
}

bool LayeredProvider::Exists(const std::string& name) {
    // Keeps the order of Open, so a hidden file does not exist for either call.
    if (m_hidden.count(Key(name))) return false;
    return m_files.count(Key(name)) != 0 || FolderProvider::Exists(name);
}

void ResourceTest::SetUp() {
    TXML::Document folders;
    ASSERT_TRUE(provider.OpenTXML(folders, "/Folders.xml", TXML::Document::FormatAuto));
    ASSERT_NE(nullptr, GUI::Platform::Init(folders.GetRoot(), GUI::PLATFORM_PC));
    GUI::PlainResourcesManager::Create(&provider);
}

void ResourceTest::TearDown() {
    // The resources are released while the platform they were loaded under is still there.
    GUI::Application::ResetResourcesForTests();
    GUI::Platform::Reset();
}

std::string ResourceTest::Root(const std::string& file) { return "/resource/interface/" + file; }

bool ResourceTest::LoadSample() {
    // Each result is stored before they are combined, so a failure in one loader does not keep the
    // later ones from running.
    const bool textures = GUI::TextureResourceManager::Instance().LoadResourceXML(Root("textures.xml"), &provider);
    const bool fonts = GUI::FontsManager::Instance().LoadFonts(Root("fonts.xml"), &provider);
    const bool units = GUI::TextureUnitsManager::Instance().LoadUnitsFromXMLFile(Root("texture_units.xml"), &provider);
    const bool sets = GUI::TexturesSetManager::Instance().LoadTexturesSetsFromXMLFile(Root("texture_sets.xml"), &provider);
    return textures && fonts && units && sets;
}

}  // namespace GuiTest
