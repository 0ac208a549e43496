#include "engine/platform/KeyboardLayout.h"

#include <array>

namespace xPlatform {
namespace {

struct eKey {
    char plain;
    char shifted;
};

// Scan codes 0 to 0x39; 0 where the key types nothing.
constexpr std::array<eKey, 0x3A> KEYS{{
    {0, 0},       {27, 27},     {'1', '!'},   {'2', '@'},  {'3', '#'},  {'4', '$'},  {'5', '%'},   {'6', '^'},
    {'7', '&'},   {'8', '*'},   {'9', '('},   {'0', ')'},  {'-', '_'},  {'=', '+'},  {8, 8},       {'\t', '\t'},
    {'q', 'Q'},   {'w', 'W'},   {'e', 'E'},   {'r', 'R'},  {'t', 'T'},  {'y', 'Y'},  {'u', 'U'},   {'i', 'I'},
    {'o', 'O'},   {'p', 'P'},   {'[', '{'},   {']', '}'},  {'\r', '\r'}, {0, 0},     {'a', 'A'},   {'s', 'S'},
    {'d', 'D'},   {'f', 'F'},   {'g', 'G'},   {'h', 'H'},  {'j', 'J'},  {'k', 'K'},  {'l', 'L'},   {';', ':'},
    {'\'', '"'},  {'`', '~'},   {0, 0},       {'\\', '|'}, {'z', 'Z'},  {'x', 'X'},  {'c', 'C'},   {'v', 'V'},
    {'b', 'B'},   {'n', 'N'},   {'m', 'M'},   {',', '<'},  {'.', '>'},  {'/', '?'},  {0, 0},       {'*', '*'},
    {0, 0},       {' ', ' '},
}};

char ControlCharacter(char plain, int scanCode) {
    if (plain >= 'a' && plain <= 'z') return static_cast<char>(plain - 'a' + 1);
    switch (plain) {
        case '[': return 0x1B;
        case '\\': return 0x1C;
        case ']': return 0x1D;
        case ' ': return ' ';
        default: break;
    }
    if (scanCode == 14) return 0x7F;
    if (scanCode == 28) return '\n';
    return 0;
}

}  // namespace

std::string KeyText(int scanCode, bool shift, bool control, bool alt) {
    char c = 0;
    if (scanCode >= 0 && scanCode < static_cast<int>(KEYS.size())) {
        const eKey& key = KEYS[static_cast<size_t>(scanCode)];
        c = shift ? key.shifted : key.plain;
        if (control) c = alt ? 0 : ControlCharacter(key.plain, scanCode);
    } else if (!control) {
        // The numeric pad's operators type with or without Num Lock.
        if (scanCode == 0x4A) c = '-';
        else if (scanCode == 0x4E) c = '+';
    }
    return c ? std::string(1, c) : std::string();
}

}  // namespace xPlatform
