#pragma once
// The compiler mission-script items write their script text into: two output texts and a flag
// choosing the one that receives text (a compiler made now writes to the second). Items append
// braced calls: "{" atom name, arguments each after a blank, "}"; "{! " ... "}" negates.
//
//     compiler << "{SC_TagAnnihilation ";
//     compiler.StoreQuoted(tag);                 //  "<tag>"
//     compiler << "}";
//
// Compiled text is never escaped, so a text argument holding '"' or '}' cannot be compiled: the
// compiler remembers the first such text (Refused) and whoever compiles (a trigger) refuses the
// item, naming it.
#include <string_view>

#include "engine/core/String.h"

namespace xHelper {

class eCompiler {
public:
    eCompiler() = default;

    // The text that receives output now.
    string& Text() { return m_second ? m_texts[1] : m_texts[0]; }
    const string& First() const { return m_texts[0]; }
    const string& Second() const { return m_texts[1]; }
    // Which text receives output: false the first, true the second (the default).
    bool UseSecond() const { return m_second; }
    void UseSecond(bool second) { m_second = second; }

    eCompiler& operator<<(std::string_view text);
    // A text argument: a blank and the text in double quotes, unchanged.
    void StoreQuoted(std::string_view text);
    // An int argument: a blank and its decimal text; a float: a blank and the engine's float text.
    void StoreInt(int value);
    void StoreFloat(float value);

    // A text argument held '"' or '}'; the first such text.
    bool Refused() const { return m_refused; }
    const string& RefusedText() const { return m_refusedText; }

    // Both texts emptied, the refusal forgotten, output to the second text.
    void Clear();

private:
    string m_texts[2];
    bool m_second = true;
    bool m_refused = false;
    string m_refusedText;
};

}  // namespace xHelper
