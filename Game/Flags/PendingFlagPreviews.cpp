/*
 * Finds the pending previews through a function registered with SetFinder; until one is set, or
 * after null is set, Find returns null.
 */
#include "Game/Flags/PendingFlagPreviews.h"

namespace Game::Flags {

namespace {
PendingFlagPreviews::Finder g_pendingFlagPreviewsFinder = nullptr;
}  // namespace

PendingFlagPreviews* PendingFlagPreviews::Find() { return g_pendingFlagPreviewsFinder ? g_pendingFlagPreviewsFinder() : nullptr; }

void PendingFlagPreviews::SetFinder(Finder finder) { g_pendingFlagPreviewsFinder = finder; }

}  // namespace Game::Flags
