/*
 * Translates between scan codes, virtual keys and characters by one fixed table, and keeps the
 * state of the keys. KeyText and ToAscii both get their character from Character, which picks a
 * column of KEYS by the modifiers. ToAscii takes the modifiers from the array its caller passes,
 * not from the shared state. That state is changed by SetKeyDown and ResetKeyboardState and read
 * by GetKeyboardState and GetKeyState, without a lock.
 */
#include "engine/platform/KeyboardLayout.h"

#include <array>

namespace xPlatform {
namespace {

// One row of the table; keys that type alike with and without Shift carry the same character
// twice.
struct eKey {
    char plain;
    char shifted;
    uint8_t vk;
};

// Scan codes 0 to 0x58; a character of 0 where the key types nothing, a virtual key of 0 where
// there is no key.
constexpr std::array<eKey, 0x59> KEYS{{
    {0, 0, 0},          {27, 27, 0x1B},     {'1', '!', '1'},   {'2', '@', '2'},   {'3', '#', '3'},
    {'4', '$', '4'},    {'5', '%', '5'},    {'6', '^', '6'},   {'7', '&', '7'},   {'8', '*', '8'},
    {'9', '(', '9'},    {'0', ')', '0'},    {'-', '_', 0xBD},  {'=', '+', 0xBB},  {8, 8, 0x08},
    {'\t', '\t', 0x09}, {'q', 'Q', 'Q'},    {'w', 'W', 'W'},   {'e', 'E', 'E'},   {'r', 'R', 'R'},
    {'t', 'T', 'T'},    {'y', 'Y', 'Y'},    {'u', 'U', 'U'},   {'i', 'I', 'I'},   {'o', 'O', 'O'},
    {'p', 'P', 'P'},    {'[', '{', 0xDB},   {']', '}', 0xDD},  {'\r', '\r', 0x0D}, {0, 0, 0x11},
    {'a', 'A', 'A'},    {'s', 'S', 'S'},    {'d', 'D', 'D'},   {'f', 'F', 'F'},   {'g', 'G', 'G'},
    {'h', 'H', 'H'},    {'j', 'J', 'J'},    {'k', 'K', 'K'},   {'l', 'L', 'L'},   {';', ':', 0xBA},
    {'\'', '"', 0xDE},  {'`', '~', 0xC0},   {0, 0, 0x10},      {'\\', '|', 0xDC}, {'z', 'Z', 'Z'},
    {'x', 'X', 'X'},    {'c', 'C', 'C'},    {'v', 'V', 'V'},   {'b', 'B', 'B'},   {'n', 'N', 'N'},
    {'m', 'M', 'M'},    {',', '<', 0xBC},   {'.', '>', 0xBE},  {'/', '?', 0xBF},  {0, 0, 0x10},
    {'*', '*', 0x6A},   {0, 0, 0x12},       {' ', ' ', 0x20},  {0, 0, 0x14},      {0, 0, 0x70},
    {0, 0, 0x71},       {0, 0, 0x72},       {0, 0, 0x73},      {0, 0, 0x74},      {0, 0, 0x75},
    {0, 0, 0x76},       {0, 0, 0x77},       {0, 0, 0x78},      {0, 0, 0x79},      {0, 0, 0x90},
    {0, 0, 0x91},       {0, 0, 0x24},       {0, 0, 0x26},      {0, 0, 0x21},      {'-', '-', 0x6D},
    {0, 0, 0x25},       {0, 0, 0x0C},       {0, 0, 0x27},      {'+', '+', 0x6B},  {0, 0, 0x23},
    {0, 0, 0x28},       {0, 0, 0x22},       {0, 0, 0x2D},      {0, 0, 0x2E},      {0, 0, 0},
    {0, 0, 0},          {0, 0, 0},          {0, 0, 0x7A},      {0, 0, 0x7B},
}};

// Takes the unshifted character, so Shift makes no difference with Control: 'a' gives 1 and 'z'
// gives 26. A result of 0 means nothing is typed, as for the digits.
char ControlCharacter(char plain, int scanCode) {
    if (plain >= 'a' && plain <= 'z') return static_cast<char>(plain - 'a' + 1);
    switch (plain) {
        case '[': return 0x1B;
        case '\\': return 0x1C;
        case ']': return 0x1D;
        case ' ': return ' ';
        default: break;
    }
    // Backspace and Enter are known by scan code; with Control they give 0x7F and a line feed
    // instead of 8 and a carriage return.
    if (scanCode == 14) return 0x7F;
    if (scanCode == 28) return '\n';
    return 0;
}

// Null outside 0 to 0x58, so callers may pass a scan code unchecked.
const eKey* KeyOf(int scanCode) {
    return scanCode >= 0 && scanCode < static_cast<int>(KEYS.size()) ? &KEYS[static_cast<size_t>(scanCode)] : nullptr;
}

char Character(int scanCode, bool shift, bool control, bool alt, bool capsLock) {
    const eKey* key = KeyOf(scanCode);
    if (!key) return 0;
    // Control with Alt types nothing, while Alt alone does not change the character.
    if (control) return alt ? 0 : ControlCharacter(key->plain, scanCode);
    const bool letter = key->plain >= 'a' && key->plain <= 'z';
    // The numeric pad's operators type alike in every state.
    if (scanCode == 0x4A || scanCode == 0x4E || scanCode == 0x37) return key->plain;
    // Caps Lock reverses Shift for letters only: Caps Lock with Shift gives 'a', while '1' under
    // Caps Lock stays '1' and needs Shift for '!'.
    return (shift != (capsLock && letter)) ? key->shifted : key->plain;
}

// Indexed by virtual key: bit 0x80 is set while the key is down, bit 0x01 holds the toggle. It
// starts all zero.
eKeyboardState& State() {
    static eKeyboardState state{};
    return state;
}

// Any one of the three entries is enough, so it works whether the array marks the general key or
// just one side.
bool Held(const uint8_t* state, int both, int left, int right) {
    return ((state[both] | state[left] | state[right]) & 0x80) != 0;
}

}  // namespace

std::string KeyText(int scanCode, bool shift, bool control, bool alt, bool capsLock) {
    const char c = Character(scanCode, shift, control, alt, capsLock);
    // A character of 0 becomes an empty string, not a string holding a zero byte.
    return c ? std::string(1, c) : std::string();
}

unsigned MapVirtualKeyA(unsigned code, unsigned mapType) {
    if (mapType == MAPVK_VSC_TO_VK) {
        // A code too large for int turns negative here, and KeyOf refuses it.
        const eKey* key = KeyOf(static_cast<int>(code));
        return key ? key->vk : 0;
    }
    if (mapType == MAPVK_VK_TO_VSC) {
        // The lowest scan code wins where two keys share a virtual key: 0x10 gives 0x2A, not 0x36.
        // The search starts at 1 because 0 is the answer for "not found".
        for (size_t scan = 1; scan < KEYS.size(); ++scan)
            if (KEYS[scan].vk != 0 && KEYS[scan].vk == code) return static_cast<unsigned>(scan);
    }
    return 0;
}

// Returns 1 with the character in out[0], or 0 with out untouched.
int ToAscii(unsigned virtualKey, unsigned scanCode, const uint8_t* keyState, uint16_t* out, unsigned) {
    if (!keyState || !out || virtualKey == 0 || virtualKey > 255) return 0;
    int scan = static_cast<int>(scanCode & 0xFF);
    // The scan code is used only if it belongs to the virtual key. 'A' with scan code 0 is looked
    // up and becomes 0x1E; a virtual key not in the table ends at entry 0, which types nothing.
    if (MapVirtualKeyA(static_cast<unsigned>(scan), MAPVK_VSC_TO_VK) != virtualKey)
        scan = static_cast<int>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
    const char c = Character(scan, Held(keyState, VK_SHIFT, VK_LSHIFT, VK_RSHIFT),
                             Held(keyState, VK_CONTROL, VK_LCONTROL, VK_RCONTROL), Held(keyState, VK_MENU, VK_LMENU, VK_RMENU),
                             (keyState[VK_CAPITAL] & 0x01) != 0);
    if (!c) return 0;
    out[0] = static_cast<uint8_t>(c);
    return 1;
}

bool GetKeyboardState(uint8_t* keyState) {
    if (!keyState) return false;
    const eKeyboardState& state = State();
    // The caller's array must have room for the whole state.
    for (size_t i = 0; i < state.size(); ++i) keyState[i] = state[i];
    return true;
}

int16_t GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255) return 0;
    const uint8_t value = State()[static_cast<size_t>(virtualKey)];
    // The down bit moves to the sign bit, so a held key reads as negative; a stored 0x81 becomes
    // 0x8001.
    return static_cast<int16_t>(((value & 0x80) ? 0x8000 : 0) | (value & 0x01));
}

void SetKeyDown(int virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey > 255) return;
    uint8_t& value = State()[static_cast<size_t>(virtualKey)];
    const bool toggle = virtualKey == VK_CAPITAL || virtualKey == 0x90 || virtualKey == 0x91;
    // The toggle flips only when the key goes from up to down. Repeated down calls while it is
    // held leave it alone, and so does the release.
    if (down && !(value & 0x80) && toggle) value ^= 0x01;
    value = static_cast<uint8_t>(down ? (value | 0x80) : (value & ~0x80));
}

void ResetKeyboardState(bool toggles) {
    // With toggles true everything is cleared; otherwise the keys are released but the lock states
    // stay.
    for (uint8_t& value : State()) value = toggles ? 0 : static_cast<uint8_t>(value & 0x01);
}

}  // namespace xPlatform
