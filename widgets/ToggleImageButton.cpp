/*
 * Draws the effect panel's toggle switches from the skin's toggle picture set. The picture is
 * chosen from the enabled, interactive, on, pressed, focus and lit states. The switch also keeps
 * WidgetFocus informed of focus and mouse. The setters repaint only on a real change, and
 * getPicture is the single source for both painting and the caption's placement on the picture.
 */
#include "widgets/ToggleImageButton.h"

#include "widgets/CustomLookAndFeel.h"
#include "widgets/WidgetFocus.h"

ToggleImageButton::ToggleImageButton (const juce::String& name)
    : CustomImageButton (name)
{
    const auto off = SkinImages::get (SkinImageSets::toggleButton[SkinToggleState::off]);
    // paintButton below draws getPicture() rather than these base-class images.
    setImages (off, off, SkinImages::get (SkinImageSets::toggleButton[SkinToggleState::on]), off);
}

ToggleImageButton::~ToggleImageButton() = default;

void ToggleImageButton::setInteractive (bool shouldBeInteractive)
{
    if (interactive != shouldBeInteractive)
    {
        interactive = shouldBeInteractive;
        repaint();
    }
}

void ToggleImageButton::setLit (bool shouldBeLit)
{
    if (lit != shouldBeLit)
    {
        lit = shouldBeLit;
        repaint();
    }
}

juce::Image ToggleImageButton::getPicture() const
{
    // Starts from idle (its lit form when lit), then the first matching case overrides it. For
    // example, lit, enabled, interactive and focused but not on gives litFocused. A
    // non-interactive button that is on stays litIdle, because the on and focus pictures need
    // interactive.
    auto picture = lit ? SkinToggleState::litIdle : SkinToggleState::idle;

    if (! isEnabled())
        picture = SkinToggleState::off;
    else if (interactive && (getToggleState() || getState() == buttonDown))
        picture = lit ? SkinToggleState::litOn : SkinToggleState::on;
    else if (interactive && hasKeyboardFocus (true))
        picture = lit ? SkinToggleState::litFocused : SkinToggleState::focused;

    return SkinImages::get (SkinImageSets::toggleButton[picture]);
}

juce::Rectangle<int> ToggleImageButton::getCaptionArea (juce::Rectangle<int> pictureBounds)
{
    // The idle picture's text area serves every state, whatever picture is drawn.
    const auto area = SkinImages::getTextArea (SkinImageSets::toggleButton[SkinToggleState::idle]);
    return area.isEmpty() ? pictureBounds : area;
}

void ToggleImageButton::paintButton (juce::Graphics& g, bool, bool)
{
    g.drawImageAt (getPicture(), 0, 0);

    // Unlike the menu buttons, the caption's colour depends only on enabled and lit, not on on,
    // pressed or focus.
    const auto colour = ! isEnabled() ? juce::Colour (0xff2f366b)
                      : lit ? juce::Colour (0xfffdc641)
                      : juce::Colour (0xff787878);
    g.setColour (colour);
    g.setFont (CustomLookAndFeel::skinFont (16.0f));
    g.drawFittedText (getButtonText(), getCaptionArea (getLocalBounds()), juce::Justification::centred, 1, 0.7f);
}

bool ToggleImageButton::hitTest (int x, int y)
{
    // The base hit test runs only while interactive.
    return interactive && CustomImageButton::hitTest (x, y);
}

void ToggleImageButton::focusGained (FocusChangeType cause)
{
    CustomImageButton::focusGained (cause);
    WidgetFocus::recordFocus (*this);
    // The focus is recorded before WidgetFocus refreshes the button's state from the mouse
    // position.
    WidgetFocus::refreshStateFromMouse (*this);
}

void ToggleImageButton::focusLost (FocusChangeType cause)
{
    CustomImageButton::focusLost (cause);
    // getPicture() depends on the focus, so without this the focused picture would linger.
    repaint();
}

void ToggleImageButton::mouseMove (const juce::MouseEvent& e)
{
    // The base mouseMove is not called; only WidgetFocus follows the mouse.
    WidgetFocus::followMouse (*this, e);
}
