/*
 * Reads the doll's own path handle, then passes the same iterator to AbstractDoll for the requests
 * and status.
 */
#include "Game/AnimatedDoll/Dolls/Human.h"

#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/io/Sdl/Reader.h"

namespace Game::AnimatedDoll::Dolls {

void Human::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("pathhandle")) it.reader >> pathHandle;
    AbstractDoll::LoadIt(it);
}

}  // namespace Game::AnimatedDoll::Dolls
