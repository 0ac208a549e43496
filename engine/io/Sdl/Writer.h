#pragma once
// The structured-data writer (syntax in engine/README.md, "Structured data"). It writes one
// element per line with tab indentation:
//
//   w["position"] << 10.0f << 20.0f << endl;     {position 10.0 20.0}
//   w["locked"] << endl;                         {locked}
//   w.begb("shop") << 7 << endl; ... w.endbl();  {shop 7  ...children...  }
//   w << hex << id << endl;                      0x0012        (an unnamed value in the block)
//
// A named item or a block header stays open for values until the line ends: endl, the next item,
// block or end of block. Names are written lower-case (keys are lower case), bare when they are
// plain identifiers of [a-z0-9_] and in quotes otherwise.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class eTag;

namespace xIo {
class eStream;
}

namespace xIo::xSdl {

class eWriter {
public:
    // Over a repository resource opened with GetStream mode 6 (a profile file is "@/..."): the
    // file is replaced when the writer closes normally. IsOpen() is false when it cannot be created.
    explicit eWriter(std::string_view resourceName);
    // Over a stream the caller keeps (a memory stream, say).
    explicit eWriter(eStream& stream);
    ~eWriter();
    eWriter(const eWriter&) = delete;
    eWriter& operator=(const eWriter&) = delete;

    bool IsOpen() const { return m_stream != nullptr; }
    // Why the resource could not be created ("" when it was, or over a stream): see GetStream.
    const std::string& OpenError() const { return m_openError; }
    // After a Close that failed, the system's reason the resource's file could not be written
    // ("No space left on device", "File too large"); "" otherwise, or when none is known.
    const std::string& WriteError() const { return m_writeError; }
    // Ends the open line, closes the blocks left open, writes everything out and, for a resource,
    // puts the file in place. Returns whether the bytes reached the stream or file. A writer
    // destroyed by an exception does not close its document: a resource keeps its old file.
    bool Close();

    // Starts a named item; the values written next belong to it.
    eWriter& operator[](std::string_view key);
    // Opens a block, named or not ("" for an unnamed block); values written before the next line
    // end go after its name.
    eWriter& begb(std::string_view name = {});
    // Closes the innermost block.
    eWriter& endbl();

    eWriter& operator<<(int value);
    eWriter& operator<<(unsigned int value);
    eWriter& operator<<(unsigned long value);  // 32 bits on the wire: a larger value throws std::out_of_range
    eWriter& operator<<(unsigned short value);
    eWriter& operator<<(float value);
    eWriter& operator<<(bool value);
    eWriter& operator<<(std::string_view value);
    eWriter& operator<<(const std::string& value) { return *this << std::string_view(value); }
    eWriter& operator<<(const char* value) { return *this << std::string_view(value ? value : ""); }
    eWriter& operator<<(const eTag& value);
    eWriter& operator<<(eWriter& (*manipulator)(eWriter&)) { return manipulator(*this); }

    // Ends the current line (and the named item on it).
    eWriter& EndLine();
    // Integers in hexadecimal ("0x" + lower-case digits, 4 for unsigned short and 8 otherwise)
    // until dec or the end of the line that holds them (set between lines, it holds for the next).
    void SetHex(bool hex) { m_hex = hex; }

    // A block for the life of the object: begb in the constructor, endbl in the destructor.
    class eBlock {
    public:
        eBlock(eWriter& writer, std::string_view name) : m_writer(writer) { m_writer.begb(name); }
        ~eBlock() { m_writer.endbl(); }
        eBlock(const eBlock&) = delete;
        eBlock& operator=(const eBlock&) = delete;
        template <class T>
        eWriter& operator<<(const T& value) {
            return m_writer << value;
        }
        eWriter& operator<<(eWriter& (*manipulator)(eWriter&)) { return manipulator(m_writer); }

    private:
        eWriter& m_writer;
    };

private:
    enum eLine { LINE_EMPTY, LINE_ITEM, LINE_HEADER, LINE_VALUES };

    void Value(std::string_view text);
    void Indent();
    void Name(std::string_view name);
    void Flush();

    std::string m_openError;
    std::string m_writeError;
    std::unique_ptr<eStream> m_owned;
    eStream* m_stream = nullptr;
    std::string m_buffer;
    eLine m_line = LINE_EMPTY;
    int m_depth = 0;
    bool m_hex = false;
    bool m_failed = false;
    int m_uncaught = 0;
};

// Manipulators: `w << endl`, `w << hex << id`, `hex(w)`.
eWriter& endl(eWriter& writer);
eWriter& hex(eWriter& writer);
eWriter& dec(eWriter& writer);

}  // namespace xIo::xSdl
