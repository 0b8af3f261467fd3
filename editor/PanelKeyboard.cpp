/*
 * Turns keyboard input on the effect panel into focus moves and section changes. targetOf and
 * componentOf translate between components and KeyboardNavigation targets. getOpenButton and
 * getView take a snapshot of the panel (open section button, Isolate effect, which controls are
 * visible), which the KN decide functions turn into an action. step, navigateBack and
 * activateFocused then carry that action out on Body: grabbing focus, entering or reopening a
 * section, or storing a beat into a position target. keyPressed only handles keys aimed at the
 * focused section button or overlay at level 2 or deeper. At level 2, a section button's keys move
 * a highlight over that section's effects and keep the breadcrumb leaf in step.
 */
#include "editor/PanelKeyboard.h"

#include "editor/Body.h"
#include "editor/LineBrowser.h"
#include "editor/bindings/PanelNames.h"
#include "widgets/AnimImageButton.h"
#include "widgets/DraggableButton.h"
#include "widgets/DropTargetImage.h"
#include "widgets/IsolateMenuButton.h"
#include "widgets/ReleaseMenuButton.h"
#include "widgets/SceneMenuButton.h"
#include "widgets/WidgetFocus.h"
#include "widgets/XPadMenuButton.h"

namespace
{
namespace KN = KeyboardNavigation;
using Target = KN::Target;
using Direction = KN::Direction;

// This is the X-pad's index into currentEffect, editedEffect and sectionButton, and
// leaveHighlight's default case covers it.
constexpr int xpadSection = 3;
// Choosing this X-pad effect also closes the pitch popups.
constexpr int pitchEffect = 3;

bool isSectionLevel (Target t) noexcept
{
    // At these targets the walk starts from the open section button rather than from the focused
    // component.
    return t.kind == Target::Kind::sectionButton || t.kind == Target::Kind::isolateOverlay
        || t.kind == Target::Kind::padOverlay;
}

std::optional<KN::HighlightKey> highlightKeyOf (NavigationKey key) noexcept
{
    // Right and Tab, and Left and Shift+Tab, each collapse to one highlight key; none, back and
    // enter give nullopt, so sectionKey handles them separately.
    switch (key)
    {
        case NavigationKey::right:
        case NavigationKey::tab:        return KN::HighlightKey::rightOrTab;
        case NavigationKey::down:       return KN::HighlightKey::down;
        case NavigationKey::left:
        case NavigationKey::shiftTab:   return KN::HighlightKey::leftOrShiftTab;
        case NavigationKey::up:         return KN::HighlightKey::up;
        case NavigationKey::none:
        case NavigationKey::back:
        case NavigationKey::enter:      break;
    }

    return std::nullopt;
}

bool isNextKey (NavigationKey key) noexcept
{
    return key == NavigationKey::right || key == NavigationKey::down || key == NavigationKey::tab;
}

bool isPreviousKey (NavigationKey key) noexcept
{
    return key == NavigationKey::left || key == NavigationKey::up || key == NavigationKey::shiftTab;
}
} // namespace

PanelKeyboard::PanelKeyboard (Body& panel)
    : body (panel)
{
}

void PanelKeyboard::makeFocusContainers()
{
    // Some of these may be null, so null entries are skipped.
    for (auto* b : { body.isolate.isolateButton, body.isolate.isolatePanel, body.scene.sceneButton,
                     body.release.releaseButton, body.xpad.xpadButton, body.xpad.padPanel })
    {
        if (b == nullptr)
            continue;

        b->setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
        b->setWantsKeyboardFocus (true);
        // These components can hold focus themselves, but a mouse click on them does not take it.
        b->setMouseClickGrabsKeyboardFocus (false);
    }
}

//==============================================================================
Target PanelKeyboard::targetOf (const juce::Component* c) const
{
    // A null component, the body itself or anything outside the body has no target.
    if (c == nullptr || c == &body || ! body.isParentOf (c))
        return Target::none();

    // Overlays are checked first, then section buttons, beats and finally every control id in a
    // linear search; anything else inside the body counts as other.
    if (c == body.isolate.isolatePanel)     return Target::isolateOverlay();
    if (c == body.xpad.padPanel)            return Target::padOverlay();

    for (int s = 0; s < KN::numSections; ++s)
        if (c == sectionButton (s))
            return Target::sectionButton (s);

    for (int i = 0; i < KN::numBeats; ++i)
        if (c == body.xpad.beatButtons[(size_t) i])
            return Target::beat (i);

    for (int i = 0; i < ControlIds::count; ++i)
        if (c == body.controls.get (ControlIds::fromInt (i)))
            return Target::control (ControlIds::fromInt (i));

    return Target::other();
}

juce::Component* PanelKeyboard::componentOf (Target t) const
{
    switch (t.kind)
    {
        case Target::Kind::control:         return body.controls.get (t.getControl());
        // An out-of-range beat index gives null, and none and other also give null.
        case Target::Kind::beat:            return juce::isPositiveAndBelow (t.index, KN::numBeats) ? body.xpad.beatButtons[(size_t) t.index] : nullptr;
        case Target::Kind::sectionButton:   return sectionButton (t.index);
        case Target::Kind::isolateOverlay:  return body.isolate.isolatePanel;
        case Target::Kind::padOverlay:      return body.xpad.padPanel;
        case Target::Kind::none:
        case Target::Kind::other:           break;
    }

    return nullptr;
}

AnimImageButton* PanelKeyboard::sectionButton (int section) const
{
    // The int index is cast to PanelSection only when it lies within 0..numSections-1.
    return juce::isPositiveAndBelow (section, KN::numSections) ? body.getSectionButton (static_cast<PanelSection> (section))
                                                                : nullptr;
}

KN::OpenButton PanelKeyboard::getOpenButton() const
{
    auto* open = body.getOpenSectionButton();

    // The buttons are compared in order, and any open component that is not one of the first five
    // counts as the pad overlay.
    if (open == nullptr)                        return KN::OpenButton::none;
    if (open == body.isolate.isolateButton)     return KN::OpenButton::isolate;
    if (open == body.scene.sceneButton)         return KN::OpenButton::scene;
    if (open == body.release.releaseButton)     return KN::OpenButton::release;
    if (open == body.xpad.xpadButton)           return KN::OpenButton::xpad;
    if (open == body.isolate.isolatePanel)      return KN::OpenButton::isolateOverlay;
    return KN::OpenButton::padOverlay;
}

bool PanelKeyboard::isShownInPanel (const juce::Component& component) const
{
    // Visible all the way up to the panel: a window that is not on screen (or no display at all)
    // still tells what the panel shows.
    for (auto* c = &component; c != nullptr && c != &body; c = c->getParentComponent())
        if (! c->isVisible())
            return false;

    // Reached only when every component up to the body, or up to the top of a detached tree, is
    // visible.
    return true;
}

KN::PanelView PanelKeyboard::getView() const
{
    KN::PanelView view;
    // Index 0 of currentEffect is the Isolate section's highlighted effect.
    view.isolateEffect = body.currentEffect[0];

    for (int i = 0; i < ControlIds::count; ++i)
        if (auto* c = body.controls.get (ControlIds::fromInt (i)))
            view.show (ControlIds::fromInt (i), isShownInPanel (*c));

    return view;
}

Target PanelKeyboard::walkFrom (const juce::Component* focused) const
{
    // On a section button or an overlay the open section button decides, as with nothing focused.
    const auto target = targetOf (focused);
    return isSectionLevel (target) ? Target::none() : target;
}

//==============================================================================
void PanelKeyboard::focusNext (juce::Component* focused)        { step (focused, Direction::next); }
void PanelKeyboard::focusPrevious (juce::Component* focused)    { step (focused, Direction::previous); }

void PanelKeyboard::step (juce::Component* focused, Direction direction)
{
    // The open button and the view are read fresh on every step, so the decision sees the panel as
    // it is now.
    const auto decision = KN::decideFocusStep (walkFrom (focused), direction, getOpenButton(), getView());

    switch (decision.action)
    {
        case KN::FocusStep::Action::stay:
            break;

        case KN::FocusStep::Action::focus:
            focusOn (decision.target, decision.closeSliderPopups);
            break;

        case KN::FocusStep::Action::enterSection:
            body.enterSection (decision.section);
            break;

        // The move is left to JUCE's sibling traversal (forward for next), which needs a focused
        // component.
        case KN::FocusStep::Action::frameworkTraversal:
            if (focused != nullptr)
                focused->moveKeyboardFocusToSibling (direction == Direction::next);
            break;
    }
}

void PanelKeyboard::focusOn (Target target, bool closePopups)
{
    // The pitch popups are closed before the focus grab when the decision asks for it.
    if (closePopups)
        body.closePitchPopups();

    if (auto* c = componentOf (target))
        c->grabKeyboardFocus();

    // A position target shows whether it holds the focus.
    repaintPositionTargets();
}

void PanelKeyboard::focusBeatAbove (juce::Component* beatButton)    { focusBeat (beatButton, false); }
void PanelKeyboard::focusBeatBelow (juce::Component* beatButton)    { focusBeat (beatButton, true); }

void PanelKeyboard::focusBeat (juce::Component* beatButton, bool below)
{
    const auto target = targetOf (beatButton);

    // A known beat moves to the beat above or below it; any other non-null component falls back to
    // JUCE traversal, where below means forward.
    if (target.kind == Target::Kind::beat)
        focusOn (Target::beat (below ? KN::beatBelow (target.index) : KN::beatAbove (target.index)), false);
    else if (beatButton != nullptr)
        beatButton->moveKeyboardFocusToSibling (below);
}

//==============================================================================
void PanelKeyboard::navigateBack (juce::Component* focused)
{
    const auto decision = KN::decideBack (walkFrom (focused), getOpenButton());

    switch (decision.action)
    {
        case KN::BackStep::Action::nothing:
            break;

        case KN::BackStep::Action::toFirstLevel:
            // Returning to the first level turns keyboard mode on, resets every section and hands
            // focus to the main window.
            body.keyboardMode = true;
            body.resetSections();
            body.host.focusMainWindow();
            break;

        case KN::BackStep::Action::toSection:
            backToSection (decision.section);
            break;

        case KN::BackStep::Action::toPositionTarget:
            // currentDropTarget is clamped to 0..numPositionTargets-1 before indexing, so an
            // out-of-range value still picks a real target, which is un-highlighted and given
            // focus.
            if (auto* t = body.xpad.padDropTargets[(size_t) juce::jlimit (0, KN::numPositionTargets - 1, body.currentDropTarget)])
            {
                t->setHighlighted (false);
                t->grabKeyboardFocus();
                t->repaint();
            }
            break;
    }
}

void PanelKeyboard::backToSection (int section)
{
    // The section's effects again, with the highlight on the effect that was open.
    body.currentEffect[(size_t) section] = body.editedEffect[(size_t) section];
    // currentEffect is restored before reopenCurrentSection so the reopened section shows the
    // effect that was edited; the breadcrumb leaf and focus follow.
    body.currentSection = section;
    body.reopenCurrentSection();
    setLeaf (section, body.currentEffect[(size_t) section]);

    if (auto* button = sectionButton (section))
        button->grabKeyboardFocus();
}

void PanelKeyboard::activateFocused (juce::Component* focused)
{
    const auto decision = KN::decideActivate (walkFrom (focused), getOpenButton());
    auto& targets = body.xpad.padDropTargets;

    switch (decision.action)
    {
        case KN::ActivateStep::Action::nothing:
            break;

        case KN::ActivateStep::Action::choosePositionTarget:
            // The chosen target is remembered and highlighted, and focus moves to the last beat,
            // so that the next activation stores a beat into it.
            body.currentDropTarget = decision.index;
            targets[(size_t) decision.index]->setHighlighted (true);
            focusOn (Target::beat (body.lastBeat), false);
            break;

        case KN::ActivateStep::Action::storeBeat:
        {
            body.lastBeat = decision.index;
            // The same clamp as navigateBack guards a stale currentDropTarget.
            auto* position = targets[(size_t) juce::jlimit (0, KN::numPositionTargets - 1, body.currentDropTarget)];

            // The beat is written and the settings committed only when the target carries a value;
            // either way the target is un-highlighted and gets focus back.
            if (auto* value = position->getValuePointer())
            {
                *value = decision.index;
                body.commitSettingsChange();
            }

            position->setHighlighted (false);
            position->grabKeyboardFocus();
            position->repaint();
            break;
        }

        case KN::ActivateStep::Action::reopenSection:
            body.currentSection = decision.index;
            body.reopenCurrentSection();

            // Focus follows whichever section button is open after the reopen.
            if (auto* open = body.getOpenSectionButton())
                open->grabKeyboardFocus();
            break;
    }
}

//==============================================================================
bool PanelKeyboard::keyPressed (const juce::KeyPress& key, juce::Component* button)
{
    // Only keys on the section button itself: a child's keys that it left alone pass by here on their
    // way up to the main window.
    if (body.getOpenSectionButton() == nullptr || body.getLevel() < 2 || button == nullptr
        || juce::Component::getCurrentlyFocusedComponent() != button)
        return false;

    const auto target = targetOf (button);

    // The Isolate overlay hands its keys to the walk, as a control would.
    if (target.kind == Target::Kind::isolateOverlay)
    {
        // The overlay accepts back, next and previous keys; any other key returns false so it
        // passes up to the main window.
        const auto nav = WidgetFocus::classify (key);

        if (nav == NavigationKey::back)     navigateBack (button);
        else if (isNextKey (nav))           focusNext (button);
        else if (isPreviousKey (nav))       focusPrevious (button);
        else                                return false;

        return true;
    }

    // At exactly level 2, a section button's keys move the highlight; deeper, they are handled as
    // keys of an open effect.
    if (body.getLevel() == 2 && target.kind == Target::Kind::sectionButton)
        return sectionKey (target.index, key);

    if (target.kind == Target::Kind::sectionButton || target.kind == Target::Kind::padOverlay)
        return openEffectKey (*button, key);

    return false;
}

bool PanelKeyboard::sectionKey (int section, const juce::KeyPress& key)
{
    const auto nav = WidgetFocus::classify (key);

    // Returns true only for keys it handled: highlight moves, enter and back.
    if (const auto move = highlightKeyOf (nav))
        moveHighlight (section, *move);
    else if (nav == NavigationKey::enter)
        chooseHighlighted (section);
    else if (nav == NavigationKey::back)
        leaveHighlight (section);
    else
        return false;

    return true;
}

void PanelKeyboard::moveHighlight (int section, KN::HighlightKey key)
{
    auto& h = body.currentEffect[(size_t) section];
    // The new highlight is stored in currentEffect, so the section view, the fade and the
    // breadcrumb leaf below all follow it.
    h = KN::moveHighlight (section, h, key);
    body.keyboardMode = true;

    body.showSectionView (static_cast<PanelSection> (section), h);
    // The fade is reapplied after the view changes, so newly shown children match the button's
    // opacity.
    if (auto* b = sectionButton (section))
        matchFadeOpacity (*b, b->getFadeAlpha());

    setLeaf (section, h);
}

void PanelKeyboard::chooseHighlighted (int section)
{
    body.keyboardMode = false;
    const int h = body.currentEffect[(size_t) section];

    // At the lock position, Enter toggles the lock and selects no effect.
    if (KN::isLockPosition (section, h))
    {
        body.toggleLock (static_cast<PanelSection> (section));
        return;
    }

    // The component for the effect's default focus target may be null, for example when that
    // target has none.
    body.selectSectionEffect (section, h, componentOf (KN::defaultFocusTarget (section, h)));

    if (section == xpadSection && h == pitchEffect)
        body.closePitchPopups();
}

void PanelKeyboard::leaveHighlight (int section)
{
    body.keyboardMode = false;
    body.resetSections();
    body.host.focusMainWindow();

    // Where the mouse rests on one of the section's effects, the section is only previewed; elsewhere
    // (but not on the section itself) the keys go on from the section they left.
    bool overEffect = false;
    // Ors isMouseOver with children counted across the section's effect keys, skipping null ones.
    const auto checkOver = [&overEffect] (auto& buttons)
    {
        for (auto* b : buttons)
            overEffect = overEffect || (b != nullptr && b->isMouseOver (true));
    };

    // Section 3 and any other value fall to the X-pad keys.
    switch (section)
    {
        case 0:  checkOver (body.isolate.isolateEffectButtons); break;
        case 1:  checkOver (body.scene.sceneEffectButtons); break;
        case 2:  checkOver (body.release.releaseEffectButtons); break;
        default: checkOver (body.xpad.xpadEffectButtons); break;
    }

    // With the mouse on an effect, the breadcrumb only previews the section's name, its section
    // step is marked not current, and the section is not entered.
    if (overEffect)
    {
        if (auto* line = body.getBreadcrumb())
        {
            line->previewLinePathSection (PanelNames::sectionName (section));
            line->getStep (LineBrowser::sectionStep).setCurrent (false);
        }
        return;
    }

    // The section is entered only when the mouse is not over the button itself, children not
    // counted.
    if (auto* b = sectionButton (section); b != nullptr && ! b->isMouseOver (false))
        body.enterSection (section);
}

bool PanelKeyboard::openEffectKey (juce::Component& button, const juce::KeyPress& key)
{
    const auto nav = WidgetFocus::classify (key);
    const bool overlay = &button == body.xpad.padPanel;
    // The pad overlay always belongs to the X-pad section; a section button gives its own index.
    const auto section = overlay ? xpadSection : targetOf (&button).index;

    if (nav == NavigationKey::back)
    {
        backToSection (section);
        return true;
    }

    // Only Right, Tab, Left and Shift+Tab enter the effect's controls; Up and Down go on as on any
    // other control.
    const bool next = nav == NavigationKey::right || nav == NavigationKey::tab;

    if (! next && nav != NavigationKey::left && nav != NavigationKey::shiftTab)
        return false;

    const auto direction = next ? Direction::next : Direction::previous;
    // Section 0 (Isolate) maps to no open button, and the X-pad's edited effect is passed whatever
    // the section.
    const auto open = overlay ? KN::OpenButton::padOverlay
                              : section == 1 ? KN::OpenButton::scene
                              : section == 2 ? KN::OpenButton::release
                              : section == xpadSection ? KN::OpenButton::xpad : KN::OpenButton::none;
    const auto entry = KN::entryTarget (open, body.editedEffect[(size_t) xpadSection], direction);

    // The key counts as handled even when there is no entry target to focus.
    if (! entry.isNone())
        focusOn (entry, false);

    return true;
}

//==============================================================================
void PanelKeyboard::setLeaf (int section, int effect)
{
    // The leaf shows the effect's one-line name and a flag for whether the position is the lock.
    if (auto* line = body.getBreadcrumb())
        line->setLinePathLeaf (PanelNames::oneLineEffectName (section, effect), KN::isLockPosition (section, effect));
}

void PanelKeyboard::repaintPositionTargets()
{
    // Each drop target is repainted so it shows whether it holds the focus.
    for (auto* t : body.xpad.padDropTargets)
        if (t != nullptr)
            t->repaint();
}
