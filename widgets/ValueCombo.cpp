/*
 * Fills the combo box from ParameterTables' labels for a kind and ties its selection to an int32_t
 * owned elsewhere, plus an optional arc indicator. bindValue sets everything up without
 * notifications, and applySelection writes back when the panel asks. keyPressed hands navigation
 * keys to the PanelHost the box sits in, or acts as a plain combo box outside one.
 */
#include "widgets/ValueCombo.h"

#include "core/ParameterTables.h"
#include "widgets/CustomMaskedImageComponent.h"
#include "widgets/PanelHost.h"
#include "widgets/WidgetFocus.h"

ValueCombo::ValueCombo()
    : juce::ComboBox (juce::String())
{
}

ValueCombo::~ValueCombo() = default;

void ValueCombo::bindValue (int32_t* newValue, bool newReverseArc, ValueLabelKind newKind, CustomMaskedImageComponent* newIndicator)
{
    kind = newKind;
    indicator = newIndicator;
    reverseArc = newReverseArc;

    // Items from an earlier kind are removed before refilling.
    clear (juce::dontSendNotification);

    const int n = ParameterTables::numValueLabelChoices (kind);
    for (int i = 0; i < n; ++i)
        addItem (ParameterTables::valueLabelChoice (kind, i), i + 1);

    value = newValue;

    // A null value becomes -1 and so falls into the no-item case. For example, with 4 labels, a
    // value of 4 or -1 selects id 0, meaning nothing.
    const int v = value != nullptr ? (int) *value : -1;
    const bool hasItem = v >= 0 && v < n;
    setSelectedId (hasItem ? v + 1 : 0, juce::dontSendNotification);

    // The knob's arc shows the bound value from now on, not only after the next edit.
    if (indicator != nullptr && hasItem)
        indicator->setValue (kind, v, reverseArc);
}

bool ValueCombo::applySelection()
{
    // The index is -1 when nothing is selected.
    const int index = getSelectedItemIndex();
    if (value == nullptr || index < 0)
        return false;

    *value = index;

    if (indicator != nullptr)
        indicator->setValue (kind, index, reverseArc);

    return true;
}

bool ValueCombo::keyPressed (const juce::KeyPress& key)
{
    auto* host = PanelHost::find (this);
    // Outside any PanelHost every key gets plain combo-box handling.
    if (host == nullptr)
        return juce::ComboBox::keyPressed (key);

    switch (WidgetFocus::classify (key))
    {
        case NavigationKey::back:
            host->navigateBack (this);
            return true;

        case NavigationKey::right:
        case NavigationKey::tab:
            hidePopup();
            host->focusNext (this);
            return true;

        case NavigationKey::left:
        case NavigationKey::shiftTab:
            hidePopup();
            host->focusPrevious (this);
            return true;

        case NavigationKey::up:
        case NavigationKey::down:
        case NavigationKey::enter:
        case NavigationKey::none:
            break;
    }

    return juce::ComboBox::keyPressed (key);
}

void ValueCombo::focusGained (FocusChangeType cause)
{
    juce::ComboBox::focusGained (cause);
    // The focus is recorded after the base class has taken it.
    WidgetFocus::recordFocus (*this);
}

void ValueCombo::mouseMove (const juce::MouseEvent& e)
{
    // The combo box's own mouse handling runs first, then WidgetFocus follows the mouse.
    juce::ComboBox::mouseMove (e);
    WidgetFocus::followMouse (*this, e);
}
