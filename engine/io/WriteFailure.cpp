/*
 * Keeps two records for the whole process: the latest failure reason of each resource, which a
 * successful write removes, and the lost writes, which stay until everything is forgotten. The
 * public functions hold one mutex while they touch either.
 */
#include "engine/io/WriteFailure.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace xIo {

namespace {

// Failures and Losses do not lock by themselves, so take this first. It is not recursive: a
// function holding it must not call another that locks it.
std::mutex g_mutex;

// The reason each resource last failed for, while it has not been written since.
std::map<std::string, std::string, std::less<>>& Failures() {
    static std::map<std::string, std::string, std::less<>> failures;
    return failures;
}

// The writes lost for good: resource and reason.
std::set<std::pair<std::string, std::string>>& Losses() {
    static std::set<std::pair<std::string, std::string>> losses;
    return losses;
}

}  // namespace

bool WriteFailureIsNews(std::string_view resource, std::string_view reason) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    // try_emplace leaves an existing entry alone. Only the latest reason is kept, so the reasons
    // A, A, B, A are news, not news, news and news again.
    auto [at, added] = Failures().try_emplace(std::string(resource), reason);
    if (added) return true;
    if (at->second == reason) return false;
    at->second = reason;
    return true;
}

bool NoteWritten(std::string_view resource) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    const auto at = Failures().find(resource);
    if (at == Failures().end()) return false;
    Failures().erase(at);
    return true;
}

bool WriteLostIsNews(std::string_view resource, std::string_view reason) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    // Resource and reason together form the key, so a second reason for the same resource is news
    // too.
    return Losses().emplace(std::string(resource), std::string(reason)).second;
}

bool WritesOutstanding() {
    const std::lock_guard<std::mutex> lock(g_mutex);
    return !Failures().empty() || !Losses().empty();
}

void ForgetWriteFailures() {
    const std::lock_guard<std::mutex> lock(g_mutex);
    Failures().clear();
    Losses().clear();
}

}  // namespace xIo
