#pragma once
// The panel "wheel_space" that covers a controls list and takes the pointer
// over it: each input is handled as a panel handles it, then passed to the
// list.
#include "GUI/SystemLevel/BaseComponents/Panel.h"

namespace GUI {

class WheelSpacePanel : public Panel {
public:
    // Named and initialised at once, marked as made at run time.
    explicit WheelSpacePanel(const std::string& name);

    int OnMouseDown(const InputEvent& event) override;
    int OnMouseUp(const InputEvent& event) override;
    int OnMouseClick(const InputEvent& event) override;
    int OnMouseDoubleClick(const InputEvent& event) override;
    int OnMouseWheel(int amount) override;
    int OnMouseMove(const InputEvent& event) override;
    void OnMouseEnter(const InputEvent& event) override;
    void OnMouseExit(const InputEvent& event) override;

private:
    VisualComponent* List() const;
};

}  // namespace GUI
