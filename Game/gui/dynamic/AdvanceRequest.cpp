/*
 * Keeps the flag until the next set; reading it does not clear it.
 */
#include "Game/gui/dynamic/AdvanceRequest.h"

namespace GUI::Dynamic {
namespace {
bool g_advanceRequested = false;
}

void SetAdvanceRequest(bool requested) { g_advanceRequested = requested; }

bool IsAdvanceRequested() { return g_advanceRequested; }

}  // namespace GUI::Dynamic
