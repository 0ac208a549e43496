#pragma once
// One place of a dynamic layout: a control, whose "width" and "height" properties are the slot's
// size, or a gap (a "DUMMY" item) with a size of its own.
namespace GUI {
class BaseComponent;
}

namespace GUI::Dynamic {

class LayoutSlot {
public:
    LayoutSlot(int width, int height, BaseComponent* control = nullptr)
        : m_width(width), m_height(height), m_control(control) {}

    BaseComponent* GetControl() const { return m_control; }
    int GetWidth() const;
    int GetHeight() const;
    // On a gap the number is stored; on a control the property is set.
    void SetWidth(int width);
    void SetHeight(int height);
    // Sets an int property of the control (not locking); nothing on a gap.
    void SetInt(const char* propertyName, int value);

private:
    int m_width;
    int m_height;
    BaseComponent* m_control;
};

}  // namespace GUI::Dynamic
