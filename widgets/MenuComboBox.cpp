/*
 * Maps the panel's navigation keys onto a framework combo box and reports mouse moves and focus to
 * the shared focus helpers.
 */
#include "widgets/MenuComboBox.h"

#include "widgets/PanelKeyTarget.h"
#include "widgets/WidgetFocus.h"

MenuComboBox::MenuComboBox (const juce::String& name)
    : juce::ComboBox (name)
{
    setWantsKeyboardFocus (true);
}

MenuComboBox::~MenuComboBox() = default;

bool MenuComboBox::keyPressed (const juce::KeyPress& key)
{
    switch (WidgetFocus::classify (key))
    {
        case NavigationKey::enter:
            showPopup();
            return true;

        case NavigationKey::up:
        case NavigationKey::down:
            return juce::ComboBox::keyPressed (key);

        case NavigationKey::left:
        case NavigationKey::right:
        case NavigationKey::tab:
        case NavigationKey::shiftTab:
            // The first press only closes an open list; the focus moves on the next.
            if (juce::PopupMenu::dismissAllActiveMenus())
                return true;

            if (auto* panel = PanelKeyTarget::of (*this))
                return panel->panelKeyPressed (key);

            // Without a panel the navigation key goes unhandled.
            return false;

        // Back and unclassified keys are never consumed here, so Escape and Backspace reach
        // whatever handles them above.
        case NavigationKey::back:
        case NavigationKey::none:
            break;
    }

    return false;
}

void MenuComboBox::mouseMove (const juce::MouseEvent& e)
{
    WidgetFocus::followMouse (*this, e);
    juce::ComboBox::mouseMove (e);
}

void MenuComboBox::focusGained (FocusChangeType cause)
{
    // Noted before the base class reacts, so the panel records the new focus first.
    PanelKeyTarget::noteFocused (*this);
    juce::ComboBox::focusGained (cause);
}
