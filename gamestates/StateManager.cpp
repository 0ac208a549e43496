/*
 * Stands between the engine and the root of the state tree. Init comes first: it has the tree name
 * its event ids through Subscribe, after which HandleEvent passes events to the root. The dump
 * methods walk the same tree; SaveAsXGML builds its text in memory, converts it and then commits
 * it to the file.
 */
#include "gamestates/StateManager.h"

#include <sstream>

#include "StdLibrary/IO/FileStreamOut.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/EventData.h"
#include "engine/platform/CodePage.h"
#include "gamestates/SectionTree.h"
#include "gamestates/XgmlIds.h"

namespace GameStates {

namespace {

// The tool signature in the header of the XGML dump.
constexpr const char* XGML_CREATOR = "Tarvane GameStates";

// The dump declares windows-1251; texts are UTF-8 in memory.
string ToCp1251(const string& utf8) {
    std::wstring wide;
    string result;
    // 65001 is the UTF-8 code page. If either step fails, the UTF-8 bytes are returned unchanged,
    // so a dump is still written.
    if (xPlatform::MultiByteToWide(65001, utf8, wide) && xPlatform::WideToMultiByte(1251, wide, result)) return result;
    return utf8;
}

}  // namespace

StateManager::~StateManager() {
    m_inDestructor = true;
    delete m_main;
    m_main = nullptr;
    m_inDestructor = false;
    // Comes after the delete, so HandleEvent can still be reached while the tree goes down; the
    // flag is there for that time.
    DropHandlers();
}

void StateManager::Init(IStateTreeItem* main_game_state) {
    Assert(main_game_state != NULL);  // the report shows this text
    if (!main_game_state) return;
    // Runs before anything is stored, so an exception here leaves the previous root in place.
    main_game_state->Prepare();
    // Passing the current root again must not delete the tree that is about to be kept.
    if (m_main != main_game_state) delete m_main;
    m_main = main_game_state;
    m_main->Subscribe(*this);
}

void StateManager::Subscribe(int eventId) { SetHandler(eventId, true); }

void StateManager::HandleEvent(const eEvent& event) {
    if (!m_main) {
        xDebug::Error(__FILE__, __LINE__, "GameStateManger has no main state at all.");
        return;
    }
    if (m_inDestructor) {
        xDebug::Error(__FILE__, __LINE__,
                      string("GameStateManager has recvieved event ") + eEventData().ClassName() + " during destructor call.");
        return;
    }
    // The answer is dropped: an event that no state handles passes without a report from here.
    m_main->ReceiveEvent(event);
}

bool StateManager::SaveAsXGML(const string& path) {
    IStateTreeItem* mainGameState = m_main;
    Assert(mainGameState != NULL);
    if (!mainGameState) return false;
    auto& xgmlIds = XgmlIds();
    Assert(xgmlIds.empty());
    // Entries are keyed by address, so one left over could match a new item at a reused address.
    xgmlIds.clear();

    // Opened before the tree is walked, so a path that cannot be created ends the dump early.
    StdLib::FileStreamOut file(path.c_str());
    if (!file.IsOpened()) {
        xDebug::Error(__FILE__, __LINE__, "Cannot create the state machine dump \"" + path + "\": " + file.ErrorText());
        return false;
    }
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"Cp1251\"?>\n";
    {
        SectionTree tree(text, 0);
        tree.PushSection("xgml");
        tree.Attribute("Creator", XGML_CREATOR);
        tree.Attribute("Version", "2.6");
        int counter = 0;
        // The root writes to the same stream; depth 1 places it inside the open xgml section.
        mainGameState->SaveXGML(text, counter, 1);
        tree.PopSection("xgml");
    }
    xgmlIds.clear();

    const std::string bytes = ToCp1251(text.str());
    // The size is taken after the conversion, which can shorten the text: a Cyrillic letter has
    // two bytes in UTF-8 and one in windows-1251.
    file.Write(bytes.data(), static_cast<int>(bytes.size()));
    // A short write fails the commit, which keeps any earlier dump whole.
    if (!file.Commit()) {
        xDebug::Error(__FILE__, __LINE__, "Cannot write the state machine dump \"" + path + "\": " + file.ErrorText());
        return false;
    }
    return true;
}

void StateManager::DumpInfo(std::ostream& out, bool html) {
    IStateTreeItem* mainGameState = m_main;
    if (!mainGameState) {
        Assert(mainGameState != NULL);
        return;
    }
    if (!html) {
        mainGameState->DumpInfo(out, false);
        return;
    }
    // The page frame is written once here; each container adds only its own table.
    out << "<html>\n<body>\n";
    mainGameState->DumpInfo(out, true);
    out << "</body>\n</html>\n";
}

}  // namespace GameStates
