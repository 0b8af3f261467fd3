/*
 * Builds the panels' OK and CANCEL buttons from the skin's panel-button images and draws a caption
 * over them in a font resolved through TypefaceResolver. drawCaption is static so that other
 * buttons can share the look. Keys, mouse moves and focus changes go to the panel helpers, as on
 * the other panel controls.
 */
#include "widgets/MenuComponentButton.h"

#include "assets/SkinImages.h"
#include "widgets/CustomLookAndFeel.h"
#include "widgets/PanelKeyTarget.h"
#include "widgets/TypefaceResolver.h"
#include "widgets/WidgetFocus.h"

namespace
{
const juce::Colour captionColour (248, 248, 248);
const juce::Colour disabledCaptionColour (107, 47, 54);

constexpr float captionHeight = 15.0f;
// drawFittedText may squeeze a caption to 70% of its width before it shortens it.
constexpr float minimumCaptionScale = 0.7f;
} // namespace

MenuComponentButton::MenuComponentButton (const juce::String& caption, int commandIdentifier)
    : CustomImageButton (caption)
{
    using S = SkinButtonState;
    const auto& faces = SkinImageSets::panelButton;
    setImages (SkinImages::get (faces[S::normal]), SkinImages::get (faces[S::over]),
               SkinImages::get (faces[S::down]), SkinImages::get (faces[S::disabled]));

    setButtonText (caption);
    // No command manager is given; the identifier only stays on the button.
    setCommandToTrigger (nullptr, commandIdentifier, false);
    setWantsKeyboardFocus (true);
    setMouseClickGrabsKeyboardFocus (false);
    // Fixed at 84 x 28, the size of the skin's face.
    setSize (width, height);
}

MenuComponentButton::~MenuComponentButton() = default;

juce::Colour MenuComponentButton::getCaptionColour() const
{
    return isEnabled() ? captionColour : disabledCaptionColour;
}

void MenuComponentButton::paintButton (juce::Graphics& g, bool isOver, bool isDown)
{
    // The face is drawn first, then the caption over it.
    CustomImageButton::paintButton (g, isOver, isDown);
    drawCaption (g, getButtonText(), getLocalBounds(), isEnabled());
}

void MenuComponentButton::drawCaption (juce::Graphics& g, const juce::String& caption, juce::Rectangle<int> area, bool enabled)
{
    // Resolved here rather than through the default look-and-feel, so the caption draws the same in
    // every window (and in a snapshot taken before the skin is installed).
    const auto font = CustomLookAndFeel::skinFont (captionHeight);
    // The height is set again after the typeface is swapped in, so every caption is 15 pixels
    // whatever the resolved typeface's defaults.
    g.setFont (juce::Font (TypefaceResolver::getInstance().getTypefaceFor (font)).withHeight (captionHeight));
    g.setColour (enabled ? captionColour : disabledCaptionColour);
    g.drawFittedText (caption, area, juce::Justification::centred, 1, minimumCaptionScale);
}

bool MenuComponentButton::keyPressed (const juce::KeyPress& key)
{
    if (auto* panel = PanelKeyTarget::of (*this))
        return panel->panelKeyPressed (key);

    return CustomImageButton::keyPressed (key);
}

void MenuComponentButton::mouseMove (const juce::MouseEvent& e)
{
    WidgetFocus::followMouse (*this, e);
    CustomImageButton::mouseMove (e);
}

void MenuComponentButton::focusGained (FocusChangeType cause)
{
    PanelKeyTarget::noteFocused (*this);
    CustomImageButton::focusGained (cause);
}
