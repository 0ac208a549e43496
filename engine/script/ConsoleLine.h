#pragma once
// The plain form of a console line, `name arg arg`: words separated by blanks, double quotes
// grouping a word that holds blanks, "//" at the start of a word beginning a comment. The console turns
// such a line into the braced call the script loader reads, typing each word on the way: a
// quoted word is a string; an unquoted word is an int when it is written as one ("12", "-3",
// "0x1f"), a float when it is written as a number with a point or an exponent ("2.5", ".5",
// "1e3"), a bool when it is true or false (in lower case), and a string otherwise, with its case
// kept.
//
//     zqX 1 2.5 abc       ->   {"zqX" 1 2.5 "abc"}
//     zqFlag true         ->   {"zqFlag" true}        (the console's loader reads it as a bool)
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/String.h"

namespace xConsole {

struct eWord {
    string text;          // without its quotes
    bool quoted = false;  // written in double quotes: always a string
};

// The words of a line. Returns nothing and sets `error` when a quote is not closed.
std::optional<std::vector<eWord>> SplitLine(std::string_view line, string& error);

// The braced call of a plain line whose first word is the name: {"name" args...}.
string BracedCall(const std::vector<eWord>& words);

// The structured-data text of one word as an argument: the number as written (floats in the
// engine's float text), the bare word true or false, or a string in quotes with '"' and '\'
// escaped.
string ArgumentText(const eWord& word);

// The word as a quoted structured-data string.
string QuotedText(std::string_view text);

}  // namespace xConsole
