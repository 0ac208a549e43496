/*
 * Reads structured data as nested blocks, named items and typed values on top of the lexer. Look
 * and LookSecond hold up to two lexemes ahead; Take moves past one and keeps the stacks of open
 * blocks, their names and their seen keys in step. The walks enter each named item, call the
 * visitor, then skip back to the depth they started from, so a visitor may leave things unread.
 * WalkChecked adds the refusal of stray values and unknown keys. Errors go through FailAt, which
 * adds the block path when m_namesBlocks is set.
 */
#include "engine/io/Sdl/Reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Tag.h"
#include "engine/core/ToString.h"
#include "engine/io/GetStream.h"
#include "engine/io/Repository.h"
#include "engine/io/Stream.h"
#include "engine/platform/TextCut.h"

namespace xIo::xSdl {

const std::string& eReaderIterator::Token() const { return reader.Token(); }

namespace {
// The flag tells a resource that could not be opened from one that is empty, since both give an
// empty text.
std::string ReadResource(std::string_view name, bool& open) {
    auto stream = GetStream(name, 1);
    open = stream != nullptr;
    return stream ? stream->ReadAll() : std::string();
}

std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// " in block "<path>"", the top level named so.
constexpr const char* BLOCK_NAMED = " in block \"";
std::string InBlock(const std::string& path) { return BLOCK_NAMED + (path.empty() ? std::string("(top level)") : path) + "\""; }
// The message ends with " in block "<path>"" (an error of other data quoted inside does not count).
bool EndsNamingBlock(const std::string& message) {
    // Takes the last place where a block is named and wants the next quote to be the final
    // character. A message that goes on after the block's closing quote does not count.
    const std::size_t at = message.rfind(BLOCK_NAMED);
    if (at == std::string::npos || message.back() != '"') return false;
    return message.find('"', at + std::char_traits<char>::length(BLOCK_NAMED)) == message.size() - 1;
}

std::string Describe(const eLexeme& lex) {
    switch (lex.type) {
        case LEX_END: return "the end of the data";
        case LEX_OPEN: return "\"{\"";
        case LEX_CLOSE: return "\"}\"";
        case LEX_STRING: return "a string";
        default: return Quoted(lex.text);
    }
}
}  // namespace

// The text has its own heap allocation, so the views held by the lexer and the lexemes stay valid
// when the reader is moved. m_text must be initialised before m_lexer, which looks into it.
eReader::eReader(std::string text, std::string name, bool open)
    : m_text(std::make_unique<const std::string>(std::move(text))), m_lexer(*m_text, name), m_open(open) {}

eReader::eReader(std::string_view resourceName) : eReader(std::string(), std::string(), false) {
    bool open = false;
    std::string text = ReadResource(resourceName, open);
    const std::string canonical = xRepository::Name(resourceName);
    // Replacing the text frees what the lexer looks into, so the lexer has to be replaced right
    // after it.
    m_text = std::make_unique<const std::string>(std::move(text));
    // A refused name has no canonical form and is reported as the caller wrote it.
    m_lexer = eLexer(*m_text, canonical.empty() ? std::string(resourceName) : canonical);
    m_open = open;
}

eReader::eReader(eStream& stream) : eReader(stream.ReadAll(), stream.Name().empty() ? "<memory>" : stream.Name(), stream.IsOpen()) {}

eReader eReader::FromText(std::string text, std::string name) { return eReader(std::move(text), std::move(name), true); }

void eReader::FailAt(const eLexeme& at, const std::string& message) {
    // Every error names the block it was found in: the caller's own words when they end naming
    // one, else the path of named blocks where the reader stands.
    if (message.size() > MESSAGE_LENGTH) {
        // A reader's check that quotes what it found whole still makes a line, cut as a quote is,
        // and the block is named after it.
        const std::string cut = xPlatform::CutText(message, MESSAGE_LENGTH);
        m_lexer.Fail(at.line, at.column, m_namesBlocks ? cut + InBlock(BlockPath()) : cut);
    }
    if (!m_namesBlocks || EndsNamingBlock(message)) m_lexer.Fail(at.line, at.column, message);
    m_lexer.Fail(at.line, at.column, message + InBlock(BlockPath()));
}

// Points at the next lexeme not yet taken. A caller that has already taken the culprit should keep
// a copy and use FailAt.
void eReader::Fail(const std::string& message) { FailAt(Look(), message); }

eLexeme eReader::NextLexeme() {
    try {
        return m_lexer.Next();
    } catch (const EFormat& error) {
        // A bad lexeme is damage inside the block the reader stands in, like any other error.
        if (!m_namesBlocks) throw;
        // Built from Message() and not from what(), which already holds the file and position and
        // would show them twice.
        throw EFormat(error.Resource(), error.Line(), error.Column(), error.Message() + InBlock(BlockPath()));
    }
}

// The reference is to the front slot, which Take overwrites; copy the lexeme if it is needed after
// a Take.
const eLexeme& eReader::Look() {
    if (m_aheadCount == 0) {
        m_ahead[0] = NextLexeme();
        m_aheadCount = 1;
    }
    const eLexeme& look = m_ahead[0];
    // Data that ends inside a block is an error here, so callers do not see LEX_END while a block
    // is open, and loops that skip to a closing brace cannot run on at the end.
    if (look.type == LEX_END && !m_openBlocks.empty()) {
        const eLexeme& open = m_openBlocks.back();
        FailAt(look, "the data ends inside the block opened at line " + std::to_string(open.line) + ", column " +
                         std::to_string(open.column));
    }
    return look;
}

const eLexeme& eReader::LookSecond() {
    Look();
    if (m_aheadCount == 1) {
        // Nothing follows the end, so the end itself is given as the second lexeme.
        if (m_ahead[0].type == LEX_END) return m_ahead[0];
        m_ahead[1] = NextLexeme();
        m_aheadCount = 2;
    }
    return m_ahead[1];
}

// Moves the second lexeme to the front and updates the block stacks. The end of the data is
// returned but not used up, so taking it again is harmless.
eLexeme eReader::Take() {
    const eLexeme lex = Look();
    if (lex.type == LEX_END) return lex;
    // If only one lexeme was held, the count drops to 0 and the stale front slot is refilled by
    // the next Look.
    m_ahead[0] = m_ahead[1];
    --m_aheadCount;
    if (lex.type == LEX_OPEN) {
        // Refused before its records are kept: nesting costs memory per level, skipped or not.
        if (m_openBlocks.size() >= MAX_DEPTH) FailAt(lex, "blocks nested deeper than " + std::to_string(MAX_DEPTH));
        // The three stacks grow and shrink together; the name stays empty until NextIdentifier
        // finds one directly after the brace.
        m_openBlocks.push_back(lex);
        m_blockNames.emplace_back();
        m_blockKeys.emplace_back();
    } else if (lex.type == LEX_CLOSE) {
        if (m_openBlocks.empty()) FailAt(lex, "\"}\" without a block to close");
        m_openBlocks.pop_back();
        m_blockNames.pop_back();
        m_blockKeys.pop_back();
    }
    // True just for the lexeme right after "{": in {a b}, "a" names the block and "b" does not.
    m_afterOpen = lex.type == LEX_OPEN;
    return lex;
}

// The probe count lets a strict walk see that a visitor looked for contents and found none of the
// kind it wanted.
int eReader::Peek() {
    ++m_probes;
    return Look().type;
}

// A matching "{" is taken, so the caller is then inside the block; a lexeme of another type stays
// in front to be read.
bool eReader::Check(int type) {
    ++m_probes;
    if (Look().type != type) return false;
    if (type == LEX_OPEN) Take();
    return true;
}

// Does not take the closing brace: endb, or the walk itself, does that.
bool eReader::End() {
    ++m_probes;
    const int type = Look().type;
    if (type == LEX_CLOSE && m_openBlocks.empty()) Fail("\"}\" without a block to close");
    return type == LEX_CLOSE || type == LEX_END;
}

// The open blocks are tested first, because Look would throw at the end of data inside one.
bool eReader::CheckEOF() { return m_openBlocks.empty() && Look().type == LEX_END; }

void eReader::begb() {
    if (Look().type != LEX_OPEN) Fail("a block (\"{\") expected, found " + Describe(Look()));
    Take();
}

// The returned reference is to the current token, which the next name read replaces.
const std::string& eReader::EnterBlock() {
    begb();
    const int type = Look().type;
    if (type != LEX_IDENTIFIER && type != LEX_STRING) Fail("a block name expected, found " + Describe(Look()));
    return NextIdentifier();
}

// Looks past the brace without taking anything. An unnamed block such as {1 2} gives "", as does
// anything that is not a block.
std::string eReader::PeekBlockName() {
    ++m_probes;
    if (Look().type != LEX_OPEN) return {};
    const eLexeme second = LookSecond();
    if (second.type != LEX_IDENTIFIER && second.type != LEX_STRING) return {};
    return LowerCase(second.type == LEX_STRING ? Unescape(second) : std::string(second.text));
}

const std::string& eReader::NextIdentifier() {
    const eLexeme lex = Look();
    if (lex.type != LEX_IDENTIFIER && lex.type != LEX_STRING) Fail("a name expected, found " + Describe(lex));
    // Saved before Take, which resets the flag.
    const bool blockName = m_afterOpen;
    Take();
    // Quoted or not, names are compared in lower case: {Timer 5} and {"TIMER" 5} both give
    // "timer".
    m_token = LowerCase(lex.type == LEX_STRING ? Unescape(lex) : std::string(lex.text));
    if (blockName && !m_blockNames.empty()) {
        m_blockNames.back() = m_token;
        EnteredNamedBlock();
    }
    return m_token;
}

void eReader::EnteredNamedBlock() {
    // The top of the key stack belongs to the block just entered, so the keys of the block that
    // holds it lie one level lower, or in m_topKeys for a top-level block.
    eBlockKeys& parent = m_blockKeys.size() > 1 ? m_blockKeys[m_blockKeys.size() - 2] : m_topKeys;
    if (!m_strict && !parent.once) return;
    // The stored value says whether the key may repeat. The first {hp 1} inserts "hp" with false
    // and passes; a second {hp 2} finds false and is refused. A key listed as repeatable holds
    // true and passes each time.
    const auto [seen, first] = parent.seen.try_emplace(m_token, false);
    if (first || seen->second) return;
    // The block that holds it is the path before the name just entered.
    FailAt(m_openBlocks.back(), "key " + Quoted(m_token) + " given twice" + InBlock(PathOf(m_blockNames.size() - 1)));
}

// Keys must be given in lower case, because they are compared with lower-cased names.
void eReader::ListItems(std::initializer_list<std::string_view> keys) {
    eBlockKeys& keysHere = KeysOfCurrentBlock();
    for (std::string_view key : keys) keysHere.seen.insert_or_assign(std::string(key), true);
}

// Called from inside an item: marks that item's key as repeatable in the block around it, so later
// items of the same name pass. At the top level, or in an unnamed block, it does nothing.
void eReader::ListItem() {
    if (m_blockNames.empty() || m_blockNames.back().empty()) return;
    eBlockKeys& parent = m_blockKeys.size() > 1 ? m_blockKeys[m_blockKeys.size() - 2] : m_topKeys;
    parent.seen.insert_or_assign(m_blockNames.back(), true);
}

void eReader::PassedOver() {
    if (m_blockNames.empty() || m_blockNames.back().empty()) return;
    eBlockKeys& parent = m_blockKeys.size() > 1 ? m_blockKeys[m_blockKeys.size() - 2] : m_topKeys;
    // Seen for the first time (a key seen before was refused on entering): forgotten, so that a
    // block of many keys nobody reads keeps no set of them. A list's key stays one.
    const auto at = parent.seen.find(m_blockNames.back());
    if (at != parent.seen.end() && !at->second) parent.seen.erase(at);
}

// Goes through Take so that the block stacks follow. Truncated data ends the loop with the error
// from Look.
void eReader::SkipToDepth(std::size_t depth) {
    while (m_openBlocks.size() > depth) Take();
}

void eReader::endb() {
    if (m_openBlocks.empty()) Fail("no block to leave");
    // Passes over what is left of the block, nested blocks included, and takes its closing brace.
    SkipToDepth(m_openBlocks.size() - 1);
}

// With whole, passes the next item, either a complete block or a single lexeme, and does nothing
// at a closing brace or the end. Without it, leaves the current block.
void eReader::SkipBlock(bool whole) {
    if (!whole) {
        endb();
        return;
    }
    const int type = Look().type;
    if (type == LEX_OPEN) {
        const std::size_t depth = m_openBlocks.size();
        Take();
        SkipToDepth(depth);
    } else if (type != LEX_CLOSE && type != LEX_END) {
        Take();
    }
}

std::string eReader::BlockPath() const { return PathOf(m_blockNames.size()); }

std::string eReader::PathOf(std::size_t levels) const {
    // Built no further than the quote shows: a path is named in every error and at every strict
    // walk, and its names come from the data.
    std::string path;
    for (std::size_t i = 0; i < levels && path.size() <= QUOTED_LENGTH; ++i) {
        const std::string& name = m_blockNames[i];
        if (name.empty()) continue;
        if (!path.empty()) path.push_back('/');
        // Lets the path grow to at most QUOTED_LENGTH + 1 bytes, one more than is shown, so the
        // cut can tell that something is missing. With 61 bytes there, 4 more fit. The min keeps
        // the unsigned subtraction from wrapping.
        path.append(name, 0, QUOTED_LENGTH + 1 - std::min(path.size(), QUOTED_LENGTH + 1));
    }
    return QuotedPrefix(path);
}

void eReader::Walk(const std::function<void(eReaderIterator&)>& visit) {
    if (m_strict) WalkChecked(BlockPath(), true, visit);
    else WalkItems(visit);
}

// Walks the rest of the current block, or of the whole data at the top level. The visitor is
// called once before the items with FIRST and once after them with LAST, even in an empty block.
// The block must already be entered; its closing brace is taken here.
void eReader::WalkItems(const std::function<void(eReaderIterator&)>& visit) {
    const std::size_t depth = m_openBlocks.size();
    int item = 0;
    {
        eReaderIterator first{*this, 0, eReaderIterator::FIRST, 0};
        m_token.clear();
        visit(first);
        // A visitor may open blocks and leave them open, but must not close the one being walked,
        // or the depth kept here would mean another block.
        if (m_openBlocks.size() < depth) FailAt(Look(), "a reader left the block it was walking");
        SkipToDepth(depth);
    }
    while (!End()) {
        const eLexeme at = Look();
        // Items are numbered from 0, named and unnamed alike, and the LAST call carries their
        // count.
        eReaderIterator it{*this, item++, 0, 0};
        if (at.type == LEX_OPEN && (LookSecond().type == LEX_IDENTIFIER || LookSecond().type == LEX_STRING)) {
            // A block whose first lexeme is a name is a named item: entered, its name in Token.
            Take();
            // In {hp 5} the visitor is called with "hp" as the token and 5 in front, already
            // inside the item's block.
            NextIdentifier();
            it.flags = eReaderIterator::NAMED;
            visit(it);
            if (m_openBlocks.size() < depth) FailAt(at, "a reader left the block it was walking");
            SkipToDepth(depth);
            continue;
        }
        // A plain value or an unnamed block is left in front, not entered, and the empty token
        // tells the visitor so.
        m_token.clear();
        visit(it);
        if (m_openBlocks.size() < depth) FailAt(at, "a reader left the block it was walking");
        SkipToDepth(depth);
        // Not taken by the visitor: passed over.
        if (Look().offset == at.offset && !End()) SkipBlock(true);
    }
    eReaderIterator last{*this, item, eReaderIterator::LAST, 0};
    m_token.clear();
    visit(last);
    if (m_openBlocks.size() < depth) FailAt(Look(), "a reader left the block it was walking");
    SkipToDepth(depth);
    // The top level has no closing brace to take.
    if (depth > 0) endb();
}

void eReader::WalkKnown(std::string_view block, const std::function<void(eReaderIterator&)>& visit) {
    WalkChecked(std::string(block), false, visit);
}

void eReader::WalkKnownOnce(std::string_view block, const std::function<void(eReaderIterator&)>& visit,
                            std::initializer_list<std::string_view> repeated, eUnknownKeys unknown) {
    // The flag and the repeatable keys must be in place before the walk, because duplicates are
    // judged as each item is entered, before the visitor sees it.
    KeysOfCurrentBlock().once = true;
    ListItems(repeated);
    WalkChecked(std::string(block), false, visit, unknown);
}

// Wraps the visitor in checks made after each call, based on what it took. If it reads 5 from {hp
// 5 6}, the 6 is stray; if it ignores {hp 5}, "hp" is an unknown key, refused or passed over as
// the caller chose.
void eReader::WalkChecked(const std::string& block, bool takenWhole, const std::function<void(eReaderIterator&)>& visit,
                          eUnknownKeys unknown) {
    const std::size_t depth = m_openBlocks.size();
    // Made before the walk starts, so messages name the walked block and not an item inside it.
    const std::string where = InBlock(block);
    WalkItems([&](eReaderIterator& it) {
        if (it.First() || it.Last()) {
            visit(it);
            return;
        }
        // For a named item the name is already taken, so this is the first lexeme after it, which
        // is the closing brace in {hp}.
        const eLexeme before = Look();
        if (!it.Named()) {
            visit(it);
            if (it.consumed == 0 && m_openBlocks.size() == depth && Look().offset == before.offset)
                FailAt(before, "stray " + Describe(before) + where);
            return;
        }
        // Copied, because names read by the visitor replace m_token.
        const std::string key = m_token;
        const unsigned long probes = m_probes;
        visit(it);
        // Neither read nor marked as taken: a key the block does not have.
        const bool untouched = m_openBlocks.size() == depth + 1 && Look().offset == before.offset;
        // A strict walk takes an item whose visitor looked for its contents (an empty list) as known.
        if (it.consumed == 0 && untouched && !(takenWhole && m_probes != probes)) {
            if (unknown == eUnknownKeys::REFUSED) FailAt(m_openBlocks.back(), "unknown key " + Quoted(key) + where);
            // Not read, so nothing chooses between two of them: the key may come again.
            PassedOver();
            return;
        }
        // A strict walk accepts an item that was marked or probed but left unread. The other walks
        // go on to the stray check, so contents the visitor did not read are refused there.
        if (takenWhole && untouched) return;
        // Still inside the item: whatever the visitor left unread of it does not belong there.
        if (m_openBlocks.size() == depth + 1 && !End())
            FailAt(Look(), "stray " + Describe(Look()) + " after {" + QuotedPrefix(key) + "}" + where);
    });
}

// --- values ---------------------------------------------------------------------------------------

eLexeme eReader::TakeValue(const char* what) {
    // Braces and the end are refused before anything is taken, so a missing value, as in {hp},
    // does not upset the block stacks.
    const eLexeme& lex = Look();
    if (lex.type == LEX_OPEN || lex.type == LEX_CLOSE || lex.type == LEX_END)
        FailAt(lex, std::string(what) + " expected, found " + Describe(lex));
    return Take();
}

std::int64_t eReader::TakeInteger(const char* what, std::int64_t min, std::int64_t max, std::uint64_t hexMax) {
    const eLexeme lex = Look();
    if (lex.type != LEX_NUMBER || lex.isFloat) FailAt(lex, std::string(what) + " expected, found " + Describe(lex));
    Take();
    std::string_view text = lex.text;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // Hexadecimal is checked against hexMax and not against min and max. A negative min
        // selects the signed reading: 0xffffffff gives -1 for an int and 4294967295 for an
        // unsigned.
        std::uint64_t bits = 0;
        const auto result = std::from_chars(text.data() + 2, text.data() + text.size(), bits, 16);
        if (result.ec != std::errc() || bits > hexMax) FailAt(lex, std::string(what) + " out of range: " + QuotedPrefix(text));
        // Hexadecimal gives the value's bits: 0xffffffff read as an int is -1.
        return min < 0 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)) : static_cast<std::int64_t>(bits);
    }
    // std::from_chars does not accept a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow of 64 bits shows in the error code, anything smaller in the bounds: -1 for an
    // unsigned fails as below 0.
    if (result.ec != std::errc() || value < min || value > max)
        FailAt(lex, std::string(what) + " out of range: " + QuotedPrefix(lex.text));
    return value;
}

eReader& eReader::operator>>(int& value) {
    value = static_cast<int>(TakeInteger("an int", std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max(), 0xFFFFFFFFull));
    return *this;
}

eReader& eReader::operator>>(unsigned int& value) {
    value = static_cast<unsigned int>(TakeInteger("an unsigned", 0, 0xFFFFFFFFll, 0xFFFFFFFFull));
    return *this;
}

eReader& eReader::operator>>(unsigned long& value) {
    // Held to 32 bits whatever the width of unsigned long, so the same data is accepted on each
    // platform.
    value = static_cast<unsigned long>(TakeInteger("an unsigned", 0, 0xFFFFFFFFll, 0xFFFFFFFFull));
    return *this;
}

eReader& eReader::operator>>(unsigned short& value) {
    value = static_cast<unsigned short>(TakeInteger("an unsigned short", 0, 0xFFFF, 0xFFFF));
    return *this;
}

eReader& eReader::operator>>(float& value) {
    const eLexeme lex = TakeValue("a float");
    // A refused value never reaches the caller's field.
    float read = 0.0f;
    ReadFloat(lex, read);
    // With m_finite set, "inf" and "nan" are refused although the syntax allows them.
    if (m_finite && !std::isfinite(read)) {
        FailAt(lex, "a float must be a finite number, found " + QuotedPrefix(lex.text));
    }
    value = read;
    return *this;
}

// Accepts integers as well as floats. Unsigned "inf" and "nan" arrive as identifiers and must be
// in lower case; signed ones arrive as numbers and are converted below.
void eReader::ReadFloat(const eLexeme& lex, float& value) {
    if (lex.type == LEX_IDENTIFIER && (lex.text == "inf" || lex.text == "nan")) {
        value = lex.text == "inf" ? std::numeric_limits<float>::infinity() : std::numeric_limits<float>::quiet_NaN();
        return;
    }
    if (lex.type != LEX_NUMBER) FailAt(lex, "a float expected, found " + Describe(lex));
    std::string_view text = lex.text;
    if (!lex.isFloat && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint64_t bits = 0;
        std::from_chars(text.data() + 2, text.data() + text.size(), bits, 16);
        // The digits give the value and not the bit pattern of a float: 0x10 is 16.
        value = static_cast<float>(bits);
        return;
    }
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches numbers that are well formed but do not fit a float, such as 1e50.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        FailAt(lex, "a float out of range: " + QuotedPrefix(lex.text));
}

// Compares the text exactly: "True", "01" and "+1" are refused.
eReader& eReader::operator>>(bool& value) {
    const eLexeme lex = TakeValue("a bool");
    if (lex.type == LEX_IDENTIFIER && (lex.text == "true" || lex.text == "false")) value = lex.text == "true";
    else if (lex.type == LEX_NUMBER && (lex.text == "1" || lex.text == "0")) value = lex.text == "1";
    else FailAt(lex, "a bool expected, found " + Describe(lex));
    return *this;
}

// A quoted string keeps its case and has its escapes resolved, while a bare word is lower-cased:
// "Foo" stays, Foo becomes foo. A number must be quoted to be read as a string.
eReader& eReader::operator>>(std::string& value) {
    const eLexeme lex = TakeValue("a string");
    if (lex.type == LEX_STRING) value = Unescape(lex);
    else if (lex.type == LEX_IDENTIFIER) value = LowerCase(std::string(lex.text));
    else FailAt(lex, "a string expected, found " + Describe(lex));
    return *this;
}

eReader& eReader::operator>>(eTag& value) {
    value = eTag(GetString());
    return *this;
}

// The Get functions go through the operators, so they take the same lexemes and throw the same
// errors.
std::string eReader::GetString() {
    std::string value;
    *this >> value;
    return value;
}

int eReader::GetInt() {
    int value = 0;
    *this >> value;
    return value;
}

bool eReader::GetBool() {
    bool value = false;
    *this >> value;
    return value;
}

float eReader::GetFloat() {
    float value = 0;
    *this >> value;
    return value;
}

long long eReader::ReadIntIn(std::string_view item, long long least, long long most) {
    // Only looked at, so that a wrong type or an oversized number is reported with the item's name
    // and bounds before TakeInteger takes it.
    const eLexeme lex = Look();
    const std::string bounds = Quoted(item) + " must be from " + std::to_string(least) + " to " +
                               std::to_string(most) + ", found ";
    if (lex.type != LEX_NUMBER || lex.isFloat) FailAt(lex, bounds + Describe(lex));
    std::string_view text = lex.text;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (!hex && text.starts_with('+')) text.remove_prefix(1);
    long long value = 0;
    // Decimal digits beyond 64 bits are out of bounds too; hexadecimal is read as an int's bits.
    if (!hex && std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        FailAt(lex, bounds + QuotedPrefix(lex.text));
    // The negative minimum makes hexadecimal an int's bits: 0xffffffff is -1, which a lower bound
    // of 0 then refuses.
    value = TakeInteger("an integer", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                        0xFFFFFFFFull);
    if (value < least || value > most) FailAt(lex, bounds + QuotedPrefix(lex.text));
    return value;
}

float eReader::ReadFloatIn(std::string_view item, float least, float most) {
    const eLexeme lex = TakeValue("a float");
    float value = 0.0f;
    ReadFloat(lex, value);
    // Written as a negation so that nan, which fails both comparisons, is refused too. The check
    // does not depend on m_finite.
    if (!(value >= least && value <= most))
        FailAt(lex, Quoted(item) + " must be from " + ToString(least) + " to " + ToString(most) + ", found " +
                        QuotedPrefix(lex.text));
    return value;
}

}  // namespace xIo::xSdl
