#include "Game/EntityExtenders/QuantTimerSave.h"
#include "Game/QuestManagement/Quests.h"
#include "engine/io/Sdl/Lexer.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {
constexpr const char* POLL_DUE_KEY = "quests_poll_due";
}

void Quests::StorePollDue(xIo::xSdl::eWriter& writer) const {
    writer[POLL_DUE_KEY] << static_cast<unsigned>(m_poll.Due()) << xIo::xSdl::endl;
}

bool Quests::LoadPollDue(xIo::xSdl::eReader& reader, xIo::xSdl::eReaderIterator& item) {
    // A quest of that name holds blocks: only a number is the poll's moment.
    if (item.Token() != POLL_DUE_KEY || reader.Peek() != xIo::xSdl::LEX_NUMBER) return false;
    item.consumed = 1;
    AI::ReadTimerDue(reader, m_poll);
    return true;
}

}  // namespace Game
