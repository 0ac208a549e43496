#include "engine/io/FileStream.h"

#include <exception>
#include <filesystem>

#include "engine/io/MemoryStream.h"

namespace xIo {

eFileStream::eFileStream(const std::string& path, eMode mode, std::size_t bufferSize)
    : m_path(path), m_mode(mode), m_uncaught(std::uncaught_exceptions()) {
    std::error_code ec;
    if (mode == READ) {
        if (!std::filesystem::is_regular_file(path, ec)) return;
        m_file = std::fopen(path.c_str(), "rb");
        if (m_file) {
            std::fseek(m_file, 0, SEEK_END);
            const long end = std::ftell(m_file);
            m_size = end > 0 ? static_cast<std::size_t>(end) : 0;
            std::fseek(m_file, 0, SEEK_SET);
        }
    } else {
        m_tempPath = path + ".new~";
        m_file = std::fopen(m_tempPath.c_str(), "w+b");
    }
    if (m_file && bufferSize > 0) std::setvbuf(m_file, nullptr, _IOFBF, bufferSize);
}

eFileStream::~eFileStream() {
    // Destroyed while an exception unwinds: the document is incomplete, keep the old file.
    if (m_mode == WRITE && std::uncaught_exceptions() > m_uncaught) m_failed = true;
    Close();
}

bool eFileStream::Close() {
    if (!m_file) return false;
    if (m_mode == READ) {
        std::fclose(m_file);
        m_file = nullptr;
        return true;
    }
    if (std::fflush(m_file) != 0) m_failed = true;
    if (std::fclose(m_file) != 0) m_failed = true;
    m_file = nullptr;
    std::error_code ec;
    if (!m_failed) {
        std::filesystem::rename(m_tempPath, m_path, ec);
        if (!ec) {
            if (m_onCommit) m_onCommit(m_path);
            return true;
        }
    }
    std::filesystem::remove(m_tempPath, ec);
    return false;
}

void eFileStream::Discard() {
    m_failed = true;
    Close();
}

std::size_t eFileStream::Size() const { return m_file ? m_size : 0; }

std::size_t eFileStream::Position() const {
    if (!m_file) return 0;
    const long pos = std::ftell(m_file);
    return pos > 0 ? static_cast<std::size_t>(pos) : 0;
}

bool eFileStream::Seek(std::int64_t offset, int origin) {
    if (!m_file) return false;
    const std::int64_t target = SeekTarget(offset, origin, Position(), m_size);
    if (target < 0) return false;
    return std::fseek(m_file, static_cast<long>(target), SEEK_SET) == 0;
}

std::size_t eFileStream::Read(void* buffer, std::size_t n) {
    if (!m_file || n == 0) return 0;
    return std::fread(buffer, 1, n, m_file);
}

std::size_t eFileStream::Write(const void* data, std::size_t n) {
    if (!m_file || m_mode != WRITE || n == 0) return 0;
    const std::size_t written = std::fwrite(data, 1, n, m_file);
    if (written != n) m_failed = true;
    const std::size_t pos = Position();
    if (pos > m_size) m_size = pos;
    return written;
}

}  // namespace xIo
