#pragma once
// The structured-data reader: a stream of lexemes with block structure (syntax in engine/README.md,
// "Structured data"). Every error - a syntax error, a value of the wrong type or range, a block not
// closed - throws EFormat naming the resource, the line and the column.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Lexer.h"
#include "engine/io/Sdl/ReaderIterator.h"

class eTag;

namespace xIo {
class eStream;
}

namespace xIo::xSdl {

class eReader {
public:
    // Over a repository resource (a profile file is "@/..."); IsOpen() is false when it is missing,
    // and such a reader reads as an empty document.
    explicit eReader(std::string_view resourceName);
    // Over the rest of a stream (memory, buffer or file); errors name the stream's resource name.
    explicit eReader(eStream& stream);
    // Over bytes in memory; `name` is what errors call the data.
    static eReader FromText(std::string text, std::string name = "<memory>");

    eReader(eReader&&) noexcept = default;
    eReader& operator=(eReader&&) = delete;
    eReader(const eReader&) = delete;
    ~eReader() = default;

    bool IsOpen() const { return m_open; }
    const std::string& ResourceName() const { return m_lexer.Resource(); }

    // --- looking ahead -------------------------------------------------------------------------
    // The lexical type of the next lexeme (0 end of data, 1 identifier, 2 string, 3 number,
    // 4 block opening, 5 block end), not taken.
    int Peek();
    // The next lexeme itself, not taken: an identifier's text keeps the case it was written in,
    // and a number tells whether it was written as a float (the script loader types literals so).
    const eLexeme& PeekLexeme() { return Look(); }
    // True when the next lexeme has that type. A matching block opening (4) is taken: the reader
    // enters the block (a ".set" file is one block that Check(4) opens). Other lexemes stay.
    bool Check(int type);
    // The name of the named block that comes next, lower-cased, not taken; "" when the next
    // element is no named block. (A block whose optional items come first is read so.)
    std::string PeekBlockName();
    // True after the last element of the current block (or of the data, at the top level).
    bool End();
    // True when nothing but blanks and comments remain and every block is closed.
    bool CheckEOF();

    // --- blocks ----------------------------------------------------------------------------------
    // Enters the next block (error when the next lexeme is not "{").
    void begb();
    // Enters the next block and reads its name (an identifier or a string, lower-cased; error when
    // the block has none). Token() gives it too.
    const std::string& EnterBlock();
    // Skips what remains of the current block and leaves it.
    void endb();
    // whole: skips the next element (a block with everything in it, or one value);
    // !whole: the same as endb.
    void SkipBlock(bool whole);
    // Depth of block nesting where the reader stands (0 at the top level).
    int Depth() const { return static_cast<int>(m_openBlocks.size()); }
    // No file the game writes nests its blocks nearly so deep (a save's compiled script calls, the
    // deepest, stop at 256 inside a few blocks): a "{" past it is refused as "blocks nested deeper
    // than 512", naming the file, the line and the column, before the reader keeps anything of it.
    static constexpr std::size_t MAX_DEPTH = 512;

    // Visits every element of the current block (the whole data at the top level), in file order,
    // then leaves the block: first with FIRST, then each element, then with LAST. A named item
    // {name ...} is entered, Token() is its name, and whatever the visitor leaves unread of it is
    // skipped. An unnamed value or block is not entered; when the visitor does not take it, it is
    // skipped. So unknown keys and blocks are passed over.
    void Walk(const std::function<void(eReaderIterator&)>& visit);

    // Walk for a block whose every element the visitor knows (the blocks of a save or a profile):
    // a named item the visitor neither reads from nor marks `consumed` is an unknown key, a value
    // left unread inside a named item it stays in is a stray token, and an unnamed element it does
    // not take is a stray token. Each is an EFormat naming the file, the place and `block`. A
    // visitor that means to pass over the rest of an item leaves it (endb).
    void WalkKnown(std::string_view block, const std::function<void(eReaderIterator&)>& visit);
    // What a walk does with a named item whose key its visitor does not have.
    enum class eUnknownKeys {
        REFUSED,      // an unknown key, as WalkKnown says
        PASSED_OVER,  // skipped whole, however often it comes (a reader that passes over others)
    };
    // WalkKnown for a block that names each of its keys once (a record of fields): a named item
    // whose key came before in the block is refused as "key "<key>" given twice in block
    // "<block>"", except the keys of `repeated` (a list the block holds item by item). With
    // PASSED_OVER, a named item the visitor neither reads from nor marks `consumed` is skipped and
    // its key may come again; stray values and the keys the visitor reads are refused as above.
    void WalkKnownOnce(std::string_view block, const std::function<void(eReaderIterator&)>& visit,
                       std::initializer_list<std::string_view> repeated = {},
                       eUnknownKeys unknown = eUnknownKeys::REFUSED);

    // Keys read once. In a block of a strict reader (below) or one WalkKnownOnce walks, entering a
    // named block whose key came before in the same block is refused as "key "<key>" given twice in
    // block "<block path>"", at its "{", unless the key is a list item there: the block holds a list
    // under that key, one item per entry. The reader of a list says so, for the block it stands in,
    // with ListItems before the items come, or from inside each item with ListItem (the first
    // item's word holds for the ones after it).
    void ListItems(std::initializer_list<std::string_view> keys);
    void ListItem();
    // From inside a named item nobody reads (passed over whole): its key may come again in the
    // block around it, and is not kept there.
    void PassedOver();

    // Strict walks (the load of a saved game's files, which the game wrote and reads back whole):
    // every block then names each key once but its list items (ListItems), whoever reads it, and
    // every Walk over this reader refuses what its visitors leave, as WalkKnown does, naming
    // the path of named blocks it stands in ("entity/building"), so that no reader of a save's
    // blocks needs to list its keys. One difference keeps older saves loading: a named item its
    // visitor marks `consumed` without reading any of it was taken whole (a key read and dropped),
    // and so was an empty item whose visitor looked for its contents (End, Peek: an empty list).
    void StrictWalks(bool strict) { m_strict = strict; }
    bool StrictWalks() const { return m_strict; }
    // Finite floats (the files of a level and of a saved game: every float a map, a mission or a
    // save holds is a finite number): a float read as "inf" or "nan" is then refused at the value,
    // naming the block path, instead of being taken and written into the next save.
    void FiniteFloats(bool finite) { m_finite = finite; }
    bool FiniteFloats() const { return m_finite; }
    // Errors name the block path (on unless turned off): a script's or a console line's calls
    // are no blocks of data, and their errors name the line and column only.
    void NamesBlocks(bool names) { m_namesBlocks = names; }
    // The names of the named blocks the reader stands in, outermost first, joined by "/" ("" at the
    // top level or in unnamed blocks only); cut as quoted text in an error is (QUOTED_LENGTH).
    std::string BlockPath() const;

    // --- names and values ------------------------------------------------------------------------
    // The current item's name, lower-case (set by Walk, EnterBlock and NextIdentifier).
    const std::string& Token() const { return m_token; }
    // Reads the next lexeme as a name (identifier or string), lower-cased; Token() gives it too.
    const std::string& NextIdentifier();

    // Values are read from the next lexeme; a block opening or end in its place is an error.
    // int: decimal or 0x hexadecimal (up to 0xffffffff, taken as the 32 bits); unsigned, unsigned
    // long (32 bits on the wire) and unsigned short: within their range; float: any number,
    // "inf", "-inf", "nan"; bool: true/false or 1/0; string: a string, or an identifier (lower-cased).
    eReader& operator>>(int& value);
    eReader& operator>>(unsigned int& value);
    eReader& operator>>(unsigned long& value);
    eReader& operator>>(unsigned short& value);
    eReader& operator>>(float& value);
    eReader& operator>>(bool& value);
    eReader& operator>>(std::string& value);
    eReader& operator>>(eTag& value);
    // An object id is read as its number (the writer gives it as its number too, in hex after `hex`);
    // the caller validates it (ObjectIdValidate).
    template <typename T, T DEFAULT, int KIND>
    eReader& operator>>(eObjectId<T, DEFAULT, KIND>& id) {
        return *this >> id.Raw();
    }
    std::string GetString();
    int GetInt();
    bool GetBool();
    float GetFloat();

    // Bounded numbers (what sizes memory or a loop, or enters integer arithmetic, and where things
    // are in the world): a value outside its bounds is refused at the value as ""<item>" must be
    // from <least> to <most>, found <text> in block "<block path>"".
    // An integer (a count, a level, an index) in [least, most].
    long long ReadIntIn(std::string_view item, long long least, long long most);
    // A finite float in [least, most] (an angle, a share).
    float ReadFloatIn(std::string_view item, float least, float most);
    // A coordinate of the world: finite, within +-WORLD_BOUND.
    float ReadCoordinate(std::string_view item) { return ReadFloatIn(item, -WORLD_BOUND, WORLD_BOUND); }
    // A radius or a length in the world: finite, from 0 to the world's width.
    float ReadRadius(std::string_view item) { return ReadFloatIn(item, 0.0f, 2.0f * WORLD_BOUND); }
    // A distance or a radius of a task, an order or a path, where a negative value stands for none
    // (-1): finite, within +-twice the world's width, as one is made from another (an outer radius
    // 1.25 times a zone's or a view's).
    float ReadDistance(std::string_view item) { return ReadFloatIn(item, -4.0f * WORLD_BOUND, 4.0f * WORLD_BOUND); }
    // No world reaches farther from its origin (a map of 4096 cells of 256 each fits).
    static constexpr float WORLD_BOUND = 1048576.0f;

    // Errors. Every EFormat the reader throws names the block: the message ends with " in block
    // "<block path>"" (the named blocks the reader stands in, "(top level)" outside them) unless it
    // names its block already or NamesBlocks is off; a syntax error of the text names it too.
    // A message longer than MESSAGE_LENGTH (a check that quotes what it found whole) is cut there
    // with "...", and names the block after it.
    static constexpr std::size_t MESSAGE_LENGTH = 512;
    // Throws EFormat at the next lexeme (or where the reader stands) with this message.
    [[noreturn]] void Fail(const std::string& message);
    // Throws EFormat at a lexeme looked at before (PeekLexeme), for a value refused once it is read.
    [[noreturn]] void FailAt(const eLexeme& at, const std::string& message);

private:
    eReader(std::string text, std::string name, bool open);

    const eLexeme& Look();
    const eLexeme& LookSecond();
    eLexeme Take();
    eLexeme TakeValue(const char* what);
    eLexeme NextLexeme();
    void ReadFloat(const eLexeme& lex, float& value);
    std::int64_t TakeInteger(const char* what, std::int64_t min, std::int64_t max, std::uint64_t hexMax);
    void Leave();
    void WalkItems(const std::function<void(eReaderIterator&)>& visit);
    // The keys of the named blocks entered in one block: each to true when it is a list item there.
    struct eBlockKeys {
        bool once = false;  // a record whose keys come once (WalkKnownOnce)
        std::unordered_map<std::string, bool> seen;
    };
    eBlockKeys& KeysOfCurrentBlock() { return m_blockKeys.empty() ? m_topKeys : m_blockKeys.back(); }
    void EnteredNamedBlock();
    void WalkChecked(const std::string& block, bool takenWhole, const std::function<void(eReaderIterator&)>& visit,
                     eUnknownKeys unknown = eUnknownKeys::REFUSED);
    void SkipToDepth(std::size_t depth);
    // The path of the outermost `levels` blocks, as BlockPath gives it.
    std::string PathOf(std::size_t levels) const;

    std::unique_ptr<const std::string> m_text;  // on the heap: lexemes point into it across moves
    eLexer m_lexer;
    bool m_open;
    eLexeme m_ahead[2];  // lexemes looked at and not yet taken
    int m_aheadCount = 0;
    std::vector<eLexeme> m_openBlocks;  // the opening of each block the reader is in
    std::vector<std::string> m_blockNames;  // the name of each (its first lexeme, when a name)
    std::vector<eBlockKeys> m_blockKeys;    // the keys entered in each
    eBlockKeys m_topKeys;                   // the keys entered at the top level
    bool m_afterOpen = false;               // the last lexeme taken opened a block
    bool m_strict = false;
    bool m_finite = false;
    bool m_namesBlocks = true;
    unsigned long m_probes = 0;             // looks at what comes next (End, Peek, Check, PeekBlockName)
    std::string m_token;
};

}  // namespace xIo::xSdl
