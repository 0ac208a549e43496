#pragma once
// A value text too long for a string's inner buffer, as a reader keeps it in its document's arena
// (see NodeArena.h): its characters, and room for the string the node interface hands out, made
// the first time someone asks for it. Loading a document so costs no heap allocation per long
// text; a text nobody reads as a string never costs one, and one that is read costs it once.
//
// Several threads may read one loaded document: the string is made by exactly one of them, and
// the others wait for it.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace TXML {

class LongText {
public:
    // The bytes needed for a text of `length` characters.
    static size_t BytesFor(size_t length) { return sizeof(LongText) + length; }
    // Made in `room`, at least BytesFor(text.size()) bytes aligned for any object.
    static LongText* MakeIn(void* room, std::string_view text);

    std::string_view View() const { return {Characters(), length}; }
    const std::string& Text() const {
        if (state.load(std::memory_order_acquire) != kMade)
            Make();
        return *std::launder(reinterpret_cast<const std::string*>(room));
    }
    // Lets go of the string, when it was made.
    void Destroy();

private:
    enum : std::uint8_t { kNotMade, kMaking, kMade };

    explicit LongText(size_t textLength) : length(textLength) {}
    const char* Characters() const { return reinterpret_cast<const char*>(this + 1); }
    [[gnu::noinline]] void Make() const;

    mutable std::atomic<std::uint8_t> state{kNotMade};
    size_t length;
    alignas(std::string) mutable unsigned char room[sizeof(std::string)];
};

}  // namespace TXML
