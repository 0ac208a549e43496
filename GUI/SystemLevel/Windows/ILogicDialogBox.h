#pragma once
// One configuration of the standard message box: which buttons it shows and their captions.
// SetupButtons runs while the box's property-change batch is open. The game passes its own
// configurations (other captions) to the show functions.
namespace GUI {

class ILogicDialogBox {
public:
    virtual ~ILogicDialogBox() = default;
    virtual void SetupButtons() = 0;
};

}  // namespace GUI
