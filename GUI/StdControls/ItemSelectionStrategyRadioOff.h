#pragma once
// "RADIO_OFF": the radio group under its own name.
#include "GUI/StdControls/ItemSelectionStrategyRadiogroup.h"

namespace GUI {

class ItemSelectionStrategyRadioOff : public ItemSelectionStrategyRadiogroup {};

}  // namespace GUI
