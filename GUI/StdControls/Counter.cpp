/*
 * Steps through a list of strings with two buttons and shows the current one in a label. The
 * strings come from the "counter_values" property and are parsed again only when its text changes.
 * SetIndex is where index, "value" property, caption and listener are brought into line; button
 * presses and outside changes of "value" both end there. An outside change is noticed in
 * ApplyChanges, which must parse the strings first because the value is looked up among them.
 */
#include "GUI/StdControls/Counter.h"

#include "GUI/GUIUtils/Tokenizer.h"
#include "GUI/StdControls/CounterListener.h"
#include "GUI/StdControls/CounterSubscriber.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/Interfaces/LocalizerInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"

namespace GUI {
namespace {

struct CounterIds {
    int value, counterValues, cycled, caption;
};

// The ids are looked up once, on the first call, and shared by every counter after that.
const CounterIds& CounterPropertyIds() {
    static const CounterIds ids{GetPropertyId("value"), GetPropertyId("counter_values"), GetPropertyId("cycled"),
                                GetPropertyId("caption")};
    return ids;
}

// The child is named by a pointer to member, so one table can hold settings for the label and both
// buttons and be applied in a single loop.
struct ChildSetting {
    BaseComponent* Counter::*child;
    const char* property;
    PropertyValue value;
    bool locked;
};

}  // namespace

Counter::Counter() { m_className = "Counter"; }

Counter::~Counter() {
    // The subscribers belong to this object and are destroyed after this body, while the buttons
    // were given only raw pointers to them. They are unregistered here so that no button keeps a
    // dangling pointer.
    if (m_decButton && m_decSubscriber) m_decButton->AsVisual()->RemoveInputSubscriber(m_decSubscriber.get());
    if (m_incButton && m_incSubscriber) m_incButton->AsVisual()->RemoveInputSubscriber(m_incSubscriber.get());
}

// Returns false when the component is null or not a Counter. A null listener is accepted and stops
// the notifications, since SetIndex tests for it.
bool Counter::SetListener(CounterListener* listener, BaseComponent* component) {
    auto* counter = dynamic_cast<Counter*>(component);
    if (!counter) return false;
    counter->m_listener = listener;
    return true;
}

void Counter::FillProperties() {
    Panel::FillProperties();
    AddProperty("value", "");
    AddProperty("counter_values", "");
    AddProperty("cycled", false);
    (void)CounterPropertyIds();
}

void Counter::FillChildren() {
    Panel::FillChildren();
    m_label = CreateChild("Label", "label", true);
    m_incButton = CreateChild("Button", "but_inc", true);
    m_decButton = CreateChild("Button", "but_dec", true);

    AddLinkedPropertyChecked("text_font", "label", "font");
    AddLinkedPropertyChecked("text_font_color", "label", "font_color");
    AddLinkedPropertyChecked("text_align", "label", "text_align");
    AddLinkedPropertyChecked("text_dy", "label", "top");
    AddLinkedPropertyChecked("cn_button_dec_texture", "but_dec", "texture");
    AddLinkedPropertyChecked("cn_button_inc_texture", "but_inc", "texture");
    AddLinkedPropertyChecked("cn_button_dec_texture_highlight", "but_dec", "highlight_texture");
    AddLinkedPropertyChecked("cn_button_inc_texture_highlight", "but_inc", "highlight_texture");

    // The table is applied from top to bottom, so order matters where a property appears twice:
    // the label's "align" is first set unlocked and then replaced by the locked "AL_HCLIENT".
    const ChildSetting settings[] = {
        {&Counter::m_label, "caption", PropertyValue(""), false},
        {&Counter::m_label, "align", PropertyValue("AL_NONE"), false},
        {&Counter::m_label, "can_be_outside", PropertyValue(true), true},
        {&Counter::m_label, "align", PropertyValue("AL_HCLIENT"), true},
        {&Counter::m_label, "can_drag", PropertyValue(false), true},
        {&Counter::m_decButton, "can_drag", PropertyValue(false), true},
        {&Counter::m_incButton, "can_drag", PropertyValue(false), true},
        {&Counter::m_decButton, "align", PropertyValue("AL_LEFT AL_VCENTER"), true},
        {&Counter::m_incButton, "align", PropertyValue("AL_RIGHT AL_VCENTER"), true},
        {&Counter::m_incButton, "stretch", PropertyValue(true), true},
        {&Counter::m_decButton, "stretch", PropertyValue(true), true},
        {&Counter::m_incButton, "adjust_bounds", PropertyValue(false), true},
        {&Counter::m_decButton, "adjust_bounds", PropertyValue(false), true},
        {&Counter::m_decButton, "transparent", PropertyValue(false), true},
        {&Counter::m_incButton, "transparent", PropertyValue(false), true},
    };
    for (const ChildSetting& setting : settings)
        if (BaseComponent* child = this->*setting.child)
            child->SetPropertyValue(setting.property, setting.value, setting.locked);

    m_decSubscriber = std::make_unique<CounterSubscriber>(this, &Counter::Decrement);
    m_incSubscriber = std::make_unique<CounterSubscriber>(this, &Counter::Increment);
    if (m_decButton && m_decButton->AsVisual()) m_decButton->AsVisual()->AddInputSubscriber(m_decSubscriber.get());
    if (m_incButton && m_incButton->AsVisual()) m_incButton->AsVisual()->AddInputSubscriber(m_incSubscriber.get());
}

bool Counter::ApplyChanges() {
    ParseValues();
    SyncIndexFromCaption();
    return Panel::ApplyChanges();
}

// "low,mid;high" splits into three values. A changed list also puts the counter back on its first
// value, replacing what "value" held.
void Counter::ParseValues() {
    const std::string text = GetPropertyValue<std::string>(CounterPropertyIds().counterValues);
    if (text == m_parsedText) return;
    // The text is stored before SelectIndex runs, because SelectIndex calls ParseValues again.
    // Without this the two would call each other endlessly.
    m_parsedText = text;
    Utility::Tokenizer tokenizer(",;", false, nullptr);
    tokenizer.Parse(text);
    m_values = std::move(tokenizer.tokens);
    // No value is read from an empty list: the counter then shows the empty text.
    if (m_values.empty())
        SetIndex(0);
    else
        SelectIndex(0);
}

void Counter::SelectIndex(unsigned index) {
    ParseValues();
    // An index past the end is ignored and the counter keeps its value.
    if (index >= m_values.size()) return;
    SetPropertyValueById(CounterPropertyIds().value, PropertyValue(m_values[index]));
    SyncIndexFromCaption();
}

void Counter::SyncIndexFromCaption() {
    const std::string value = GetPropertyValue<std::string>(CounterPropertyIds().value);
    const std::string caption = m_label ? m_label->GetPropertyValue<std::string>(CounterPropertyIds().caption) : std::string();
    // The caption stands for what was last shown. If it already equals the value, SetIndex is not
    // called and the listener hears nothing.
    if (value == caption) return;
    // The first equal string wins, so in "a,b,a" the value "a" resolves to index 0. A value not in
    // the list leaves index and caption unchanged.
    for (unsigned k = 0; k < m_values.size(); ++k) {
        if (m_values[k] == value) {
            SetIndex(k);
            return;
        }
    }
}

void Counter::SetIndex(unsigned index) {
    m_currentIndex = index;
    const std::string text = index < m_values.size() ? m_values[index] : std::string();
    SetPropertyValueById(CounterPropertyIds().value, PropertyValue(text));
    if (m_label) {
        m_label->SetPropertyValueById(CounterPropertyIds().caption, PropertyValue(text));
        if (LocalizerInterface* localizer = System::GetLocalizer()) m_label->LocalizeStrings(*localizer);
    }
    // The listener is called last, so it sees the counter already updated. It receives the string
    // from the list, not the localized caption.
    if (m_listener) m_listener->OnCounterChanged(text, this);
}

void Counter::Increment() {
    const auto count = static_cast<unsigned>(m_values.size());
    // With three values, index 2 gives 3 >= 3: a cycled counter goes to 0 and any other stays put.
    if (count == 0 || m_currentIndex + 1 >= count) {
        if (GetPropertyValue<bool>(CounterPropertyIds().cycled)) SetIndex(0);
        return;
    }
    SetIndex(m_currentIndex + 1);
}

void Counter::Decrement() {
    if (m_values.empty()) return;
    // The subtraction is done in signed arithmetic so that index 0 gives -1 and can be tested;
    // unsigned it would wrap to a huge value. A cycled counter with three values then goes on to
    // index 2.
    int k = static_cast<int>(m_currentIndex) - 1;
    if (k < 0) {
        if (!GetPropertyValue<bool>(CounterPropertyIds().cycled)) return;
        k = static_cast<int>(m_values.size()) - 1;
    }
    SelectIndex(static_cast<unsigned>(k));
}

}  // namespace GUI
