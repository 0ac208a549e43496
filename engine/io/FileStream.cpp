/*
 * Puts two kinds of disk stream behind one interface: reading goes through a buffered FILE,
 * writing through an AtomicFileWriter. Closing a write stream commits it, discarding abandons it,
 * and the destructor chooses by whether an exception is unwinding. m_size is set at opening for
 * reading and grows with the furthest write for writing; Seek is bounded by it in both modes.
 */
#include "engine/io/FileStream.h"

#include <exception>
#include <filesystem>
#include <vector>

#include "engine/io/MemoryStream.h"

namespace xIo {

// The exceptions in flight are counted now, so the destructor reacts only to a newer one and a
// stream made during unwinding can still commit.
eFileStream::eFileStream(const std::string& path, eMode mode, std::size_t bufferSize)
    : m_path(path), m_mode(mode), m_uncaught(std::uncaught_exceptions()) {
    if (mode == WRITE) {
        m_writer.Open(path, bufferSize);
        return;
    }
    std::error_code ec;
    // On some systems fopen opens a directory for reading, so anything but a regular file leaves
    // the stream closed.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    m_file = std::fopen(path.c_str(), "rb");
    if (!m_file) return;
    // setvbuf has to come before any other operation on the file, so it stands ahead of the seeks.
    if (bufferSize > 0) std::setvbuf(m_file, nullptr, _IOFBF, bufferSize);
    std::fseek(m_file, 0, SEEK_END);
    const long end = std::ftell(m_file);
    m_size = end > 0 ? static_cast<std::size_t>(end) : 0;
    std::fseek(m_file, 0, SEEK_SET);
}

eFileStream::~eFileStream() {
    // Destroyed while an exception unwinds: the document is incomplete, keep the old file.
    if (m_mode == WRITE && std::uncaught_exceptions() > m_uncaught) Discard();
    else Close();
}

bool eFileStream::Close() {
    if (m_mode == WRITE) {
        if (!m_writer.IsOpen() || !m_writer.Commit()) return false;
        if (m_onCommit) m_onCommit(m_path);
        return true;
    }
    if (!m_file) return false;
    std::fclose(m_file);
    m_file = nullptr;
    return true;
}

bool eFileStream::CloseAll(std::span<eFileStream* const> streams) {
    std::vector<xPlatform::AtomicFileWriter*> writers;
    for (eFileStream* stream : streams) {
        if (stream->m_mode != WRITE || !stream->m_writer.IsOpen()) {
            for (eFileStream* other : streams) other->Discard();
            return false;
        }
        writers.push_back(&stream->m_writer);
    }
    if (!xPlatform::CommitAll(writers)) return false;
    // The callbacks wait for the whole group, so none of them runs while some files are still to
    // be replaced.
    for (eFileStream* stream : streams) {
        if (stream->m_onCommit) stream->m_onCommit(stream->m_path);
    }
    return true;
}

void eFileStream::Discard() {
    if (m_mode == WRITE) m_writer.Abandon();
    else Close();
}

std::size_t eFileStream::Size() const { return IsOpen() ? m_size : 0; }

std::size_t eFileStream::Position() const {
    if (m_mode == WRITE) {
        const std::int64_t pos = m_writer.Position();
        return pos > 0 ? static_cast<std::size_t>(pos) : 0;
    }
    if (!m_file) return 0;
    const long pos = std::ftell(m_file);
    return pos > 0 ? static_cast<std::size_t>(pos) : 0;
}

bool eFileStream::Seek(std::int64_t offset, int origin) {
    if (!IsOpen()) return false;
    // The result is an absolute offset from 0 to m_size, which is why SEEK_SET is passed on
    // whatever the origin was.
    const std::int64_t target = SeekTarget(offset, origin, Position(), m_size);
    if (target < 0) return false;
    if (m_mode == WRITE) return m_writer.Seek(target, SEEK_SET);
    return std::fseek(m_file, static_cast<long>(target), SEEK_SET) == 0;
}

std::size_t eFileStream::Read(void* buffer, std::size_t n) {
    if (!m_file || n == 0) return 0;
    return std::fread(buffer, 1, n, m_file);
}

std::size_t eFileStream::Write(const void* data, std::size_t n) {
    if (m_mode != WRITE || n == 0) return 0;
    const std::size_t written = m_writer.Write(data, n);
    const std::size_t pos = Position();
    // Overwriting doesn't add to the size: after 100 bytes, seeking to 10 and writing 20 leaves it
    // at 100.
    if (pos > m_size) m_size = pos;
    return written;
}

}  // namespace xIo
