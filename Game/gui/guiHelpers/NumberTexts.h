#pragma once
// Numbers and colours as the texts controls show: numbers between the rich-text colour tags, a
// value in hexadecimal, a kingdom's colour. The results are built in function-local buffers and
// returned as copies.
#include <string>

namespace Game {
class KingdomDescriptor;
}

namespace Game::Ui {

// The decimal value between "<green>" tags for a sign above 0, "<red>" tags below 0, bare for 0.
// The value's own sign does not choose the colour.
std::string ColoredNumberText(int value, int sign);
// The same with a "+" inside the opening tag when the value is above 0 (none for sign 0).
std::string ColoredSignedNumberText(int value, int sign);
// "0x" and the lower-case hexadecimal digits, unpadded.
std::string HexText(int value);
// The kingdom's colour as HexText, "WHITE" when the mission has no such kingdom.
std::string KingdomColorText(const KingdomDescriptor& kingdom);

}  // namespace Game::Ui
