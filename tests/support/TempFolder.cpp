/*
 * Makes uniquely named temporary folders for tests, and can point TARVANE_PROFILE_DIR at one until
 * the scope ends.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace TestSupport {

TempFolder::TempFolder() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    // Draws again while the name is taken, so leftovers of another run are not reused.
    do {
        m_path = base / ("tarvane-test-" + std::to_string(rd()));
    } while (std::filesystem::exists(m_path));
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor and end the
    // program.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string TempFolder::Write(const std::string& relative, const std::string& bytes) const {
    const auto full = m_path / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << bytes;
    // The stream closes on return, so the caller finds the bytes written.
    return full.string();
}

std::string TempFolder::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

ScopedProfileFolder::ScopedProfileFolder() {
    const char* previous = std::getenv("TARVANE_PROFILE_DIR");
    // Tells an unset variable from an empty one, which getenv returns as "".
    m_hadPrevious = previous != nullptr;
    if (previous) m_previous = previous;
    setenv("TARVANE_PROFILE_DIR", m_folder.Path().c_str(), 1);
}

ScopedProfileFolder::~ScopedProfileFolder() {
    // Runs before m_folder is destroyed, so the variable stops naming the folder before its
    // removal.
    if (m_hadPrevious) setenv("TARVANE_PROFILE_DIR", m_previous.c_str(), 1);
    else unsetenv("TARVANE_PROFILE_DIR");
}

}  // namespace TestSupport
