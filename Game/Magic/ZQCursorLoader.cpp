/*
 * Fills the shared magic cursor state with its glyph image once the scene reports that it is
 * ready, and empties it when the extender is destroyed.
 */
#include "Game/Magic/ZQCursorLoader.h"

#include <exception>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Magic/MagicCursor.h"
#include "Game/Utility/ZORFileStreamIn.h"
#include "StdLibrary/IO/RAWBitmap.h"
#include "StdLibrary/IO/RAWCodecs.h"
#include "engine/core/Event.h"

namespace Game::Magic {

const xScene::eExtender::eIR_Info& ZQCursorLoader::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<ZQCursorLoader>();
}

ZQCursorLoader::~ZQCursorLoader() {
    SetHandler(EV_SCENE_READY, false);
    GetMagicCursor().glyphs.reset();
}

void ZQCursorLoader::Init() { SetHandler(EV_SCENE_READY, true); }

void ZQCursorLoader::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_SCENE_READY) LoadGlyphs();
}

void ZQCursorLoader::LoadGlyphs() {
    MagicCursorState& cursor = GetMagicCursor();
    if (cursor.glyphs) return;
    // The image is installed before the file is opened, so after a failure the pointer is set but
    // the image empty, and later calls return at the check above instead of trying again.
    cursor.glyphs = std::make_unique<StdLib::RAWBitmap>();
    Utility::ZORFileStreamIn stream(CURSOR_GLYPHS_FILE);
    if (!stream.IsOpened()) return;
    StdLib::Dx9Loader loader;
    if (!loader.Load(stream, *cursor.glyphs)) cursor.glyphs->Free();
}

}  // namespace Game::Magic
