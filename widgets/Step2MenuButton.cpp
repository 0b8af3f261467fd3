/*
 * Shared behaviour of the effect buttons: the lit and interactive flags, the caption tone and
 * state image that subclasses paint from, and the mouse handling. A mouse move must first pass
 * WidgetFocus, then it is blocked while another section is open. Otherwise it enters the section
 * through SectionChild and may make this button's effect the host's current one. hitTest passes
 * each answer on to the section button's hover flag.
 */
#include "widgets/Step2MenuButton.h"

#include "widgets/AnimImageButton.h"
#include "widgets/CustomLookAndFeel.h"
#include "widgets/SectionChild.h"
#include "widgets/WidgetFocus.h"

#include <typeinfo>

Step2MenuButton::Step2MenuButton (const juce::String& name)
    : CustomImageButton (name)
{
}

Step2MenuButton::~Step2MenuButton() = default;

void Step2MenuButton::setLit (bool shouldBeLit)
{
    if (lit != shouldBeLit)
    {
        lit = shouldBeLit;
        repaint();
    }
}

void Step2MenuButton::switchOff()
{
    setLit (false);
    // The toggle state is cleared without a notification, so no listener hears of the reset.
    setToggleState (false, juce::dontSendNotification);
}

// Counts only earlier siblings of exactly this dynamic type, so other kinds of child on the same
// parent do not shift the index. For example, with children [this kind, other kind, this] the
// button gets 1.
int Step2MenuButton::getEffectIndex() const
{
    auto* parent = getParentComponent();
    if (parent == nullptr)
        return -1;

    int index = 0;

    for (auto* sibling : parent->getChildren())
    {
        if (sibling == this)
            return index;

        // typeid on the dereferenced pointers compares most-derived types, so a subclass of this
        // button's class counts as a different kind.
        if (typeid (*sibling) == typeid (*this))
            ++index;
    }

    return -1;
}

bool Step2MenuButton::hitTest (int x, int y)
{
    auto hit = interactive;

    if (hit && getUseMaskHitTest())
    {
        const auto mask = getCurrentHitTestImage();
        hit = mask.isValid() && isOpaqueAt (mask, x, y);
    }

    // This runs on every hit test, misses included, so the section button's hover flag drops as
    // soon as the mouse leaves the opaque part.
    if (auto* section = SectionChild::sectionOf (*this))
        section->setHover (hit);

    return hit;
}

bool Step2MenuButton::isIdle() const
{
    return getState() == buttonNormal && ! getToggleState();
}

Step2MenuButton::CaptionTone Step2MenuButton::getCaptionTone() const
{
    if (! isEnabled())
        return CaptionTone::disabled;

    // Passing true counts the focus held by a child as well.
    return (! isIdle() || lit || hasKeyboardFocus (true)) ? CaptionTone::active : CaptionTone::idle;
}

juce::Image Step2MenuButton::getStateImage() const
{
    if (isEnabled() && getState() != buttonDown && ! getToggleState() && (lit || hasKeyboardFocus (true)))
        return getOverImage();

    return getCurrentImage();
}

void Step2MenuButton::drawCaption (juce::Graphics& g, juce::Colour colour, float fontHeight, juce::Rectangle<int> area)
{
    g.setColour (colour);
    g.setFont (CustomLookAndFeel::skinFont (fontHeight));
    g.drawFittedText (getButtonText(), area, juce::Justification::centred, 1, 0.7f);
}

void Step2MenuButton::mouseMove (const juce::MouseEvent& e)
{
    if (! WidgetFocus::followMouse (*this, e))
        return;

    auto* host = PanelHost::find (this);
    if (host != nullptr && host->isOtherSectionOpen (getSection()))
        return;

    // SectionChild::enter runs code outside this class. The SafePointer is checked afterwards so
    // nothing touches the button if it was deleted meanwhile.
    juce::Component::SafePointer<Step2MenuButton> self (this);
    SectionChild::enter (*this);

    // While the breadcrumb's effect step is pinned, hovering only lights the button.
    if (self != nullptr && host != nullptr && ! isIdle() && ! host->isBreadcrumbEffectPinned())
        host->setCurrentEffect (getSection(), getEffectIndex());
}

void Step2MenuButton::mouseEnter (const juce::MouseEvent& e)
{
    // Enters the section under the same WidgetFocus check as mouseMove, but never changes the
    // current effect.
    if (WidgetFocus::followMouse (*this, e))
        SectionChild::enter (*this);
}

void Step2MenuButton::mouseExit (const juce::MouseEvent&)
{
    // Leaving is not gated, unlike entering.
    SectionChild::leave (*this);
}

void Step2MenuButton::mouseUp (const juce::MouseEvent& e)
{
    // The base call runs code outside this class, so focus is raised only if the button still
    // exists afterwards.
    juce::Component::SafePointer<Step2MenuButton> self (this);
    CustomImageButton::mouseUp (e);

    if (self != nullptr)
        WidgetFocus::raiseFocusOnMouseUp (*this);
}
