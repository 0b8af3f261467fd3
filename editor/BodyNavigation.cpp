// The effect panel's walk through its levels: the selection state, the section and effect operations
// that the clicks, the breadcrumb bar, the effect browser and the keyboard share.

#include "editor/Body.h"

#include "editor/LineBrowser.h"
#include "editor/bindings/PanelNames.h"
#include "widgets/AnimComponent.h"
#include "widgets/AnimImageButton.h"
#include "widgets/DropTargetImage.h"
#include "widgets/LockButton.h"
#include "widgets/IsolateMenuButton.h"
#include "widgets/PopupSlider.h"
#include "widgets/ReleaseMenuButton.h"
#include "widgets/SceneMenuButton.h"
#include "widgets/ToggleImageButton.h"
#include "widgets/ValueCombo.h"
#include "widgets/XPadMenuButton.h"

namespace
{
// Effect counts in section order (Isolate, Scene, Release, X-PAD), the same order sectionAt relies
// on when it casts an index to a PanelSection; isEffectOf reads it to tell a section's own effects
// from any other value.
constexpr int numEffectsOf[numPanelSections] { IsolateSection::numEffects, SceneSection::numEffects,
                                               ReleaseSection::numEffects, XPadSection::numEffects };

// Casts without checking; callers first test the index against numPanelSections, as reopenSection,
// enterSection and selectSectionEffect do.
constexpr PanelSection sectionAt (int index) noexcept   { return static_cast<PanelSection> (index); }

bool isEffectOf (PanelSection section, int effect) noexcept
{
    // True only for 0 up to one below the section's count. So -1 (nothing requested) fails, and so
    // does an index left from a section with more effects, which sends the callers to the
    // section's edited effect.
    return juce::isPositiveAndBelow (effect, numEffectsOf[sectionSlot (section)]);
}

/** Lets a section button go of every flag that makes it the chosen one, and hides it as it fades. */
void dim (AnimImageButton& b, bool alsoExpanded)
{
    b.setDimmed (true);
    b.setOpen (false);
    b.setSelected (false);
    if (alsoExpanded)
        b.setExpanded (false);
}

/** Makes a section button or overlay the chosen, expanded one on top. */
void raiseExpanded (AnimImageButton& b)
{
    // Undims and shows before opening, so a button that dim() faded out comes back. toFront(false)
    // lifts it above its siblings without taking keyboard focus.
    b.setDimmed (false);
    b.setVisible (true);
    b.setOpen (true);
    b.setExpanded (true);
    b.toFront (false);
}
/** A section's overlay put back behind its section button, and the section button shown open at
    the section's level: how the two sections with an overlay come back to their effects. */
void showOpenBehindOverlay (AnimImageButton& overlay, AnimImageButton& b)
{
    // The overlay is collapsed and dimmed, then re-evaluates its state so its fade starts before
    // the section button under it is redrawn open.
    overlay.setExpanded (false);
    dim (overlay, false);
    overlay.buttonStateChanged();

    // Unlike markSection, the section button is undimmed and made visible here, because an edit on
    // the overlay may have dimmed it through dim().
    b.setExpanded (false);
    b.setSelected (false);
    b.setDimmed (false);
    b.setVisible (true);
    b.setOpen (true);
    b.buttonStateChanged();
}
} // namespace

//==============================================================================
int Body::getLevel() const
{
    // Without a breadcrumb the panel keeps no level of its own, so it reports 1 whatever is open.
    return breadcrumb != nullptr ? breadcrumb->getLevel() : 1;
}

int Body::getEditedEffect (PanelSection section) const noexcept
{
    // Starts at 0 for every section, since the array is value-initialised, until takeEditedEffect
    // stores an effect.
    return editedEffect[sectionSlot (section)];
}

bool Body::isEditViewInUse (PanelSection section) const
{
    switch (section)
    {
        case PanelSection::isolate: return isolate.isolatePanel->isOpen();
        case PanelSection::scene:   return scene.isEditing();
        case PanelSection::release: return release.isEditing();
        case PanelSection::xpad:    break;
    }
    // X-PAD is in use while either its parameter panel edits or its pad overlay is open;
    // resetSections checks the same two states.
    return xpad.isEditing() || xpad.padPanel->isOpen();
}

bool Body::isStepCurrent (int step) const
{
    // A hidden step does not count even if it is still marked current. A null breadcrumb means
    // nothing is pinned.
    return breadcrumb != nullptr && breadcrumb->isStepVisible (step)
        && breadcrumb->getStep (static_cast<LineBrowser::Step> (step)).isCurrent();
}

bool Body::isBreadcrumbEffectPinned()
{
    // A pinned effect step makes hoverEffectKey stop previewing effects.
    return isStepCurrent (LineBrowser::effectStep);
}

void Body::showLinePathSection (PanelSection section, bool placeBrowser)
{
    // The name comes from the section's index in section order. placeBrowser is passed to the bar
    // unchanged; only the sampler path of selectXPadSectionEffect sends false.
    if (breadcrumb != nullptr)
        breadcrumb->showLinePathSection (PanelNames::sectionName ((int) section), placeBrowser);
}

void Body::showLinePathEffect (PanelSection section, int effect)
{
    if (breadcrumb != nullptr)
        breadcrumb->showLinePathEffect (PanelNames::oneLineEffectName ((int) section, effect));
}

void Body::focusPanel()
{
    host.focusMainWindow();
}

//==============================================================================
void Body::resetSections()
{
    // Menus close before any section view changes.
    host.closeMenus();

    // An effect open for editing goes back to its section's effects first, showing the current one.
    if (isolate.isolatePanel->isOpen())
    {
        // Each open also sets currentSection to its own index, which is why reopenSection and
        // enterSection assign it again after a reset.
        openIsolateSection();
        selectIsolateEffect (currentEffect[0]);
    }

    if (scene.isEditing())
    {
        openSceneSection();
        selectSceneEffect (currentEffect[1]);
    }

    if (release.isEditing())
    {
        openReleaseSection();
        selectReleaseEffect (currentEffect[2]);
    }

    // X-PAD has two edit states, the pad overlay and the parameter panel, and either one brings it
    // back to its effects.
    if (xpad.padPanel->isOpen() || xpad.isEditing())
    {
        openXPadSection();
        selectXPadEffect (currentEffect[3]);
    }

    if (breadcrumb != nullptr)
        breadcrumb->showLinePathRoot();

    // Every flag is cleared directly, including dimmed and visible, so buttons that dim() faded
    // during an edit reappear at level 1.
    for (auto* b : getSectionButtons())
    {
        b->setDimmed (false);
        b->setVisible (true);
        b->setOpen (false);
        b->setSelected (false);
        b->setExpanded (false);
    }

    // Each lets go (and fades out) unless the mouse rests on it, which shows it as at the first level.
    for (auto* b : getSectionButtons())
        b->buttonStateChanged();
}

void Body::showSection (int section)
{
    // The -1 is resolved before resetSections runs, because the opens inside the reset may change
    // currentSection.
    reopenSection (section < 0 ? currentSection : section);
}

void Body::reopenSection (int section)
{
    resetSections();

    // Before any section was open there is none to open again: the reset is all.
    if (! juce::isPositiveAndBelow (section, numPanelSections))
        return;

    currentSection = section;
    const auto s = sectionAt (section);

    // The section is opened only when it is not already showing its effects (Isolate: its button
    // open; the others: their edit view in use). Otherwise the other buttons are dimmed and the
    // section opened, and its overview shows the remembered current effect.
    if (! (s == PanelSection::isolate ? isolate.isolateButton->isOpen() : isEditViewInUse (s)))
    {
        markSection (s);
        openSection (s);
        showSectionView (s, currentEffect[(size_t) section]);
    }
}

void Body::enterSection (int section)
{
    // A bad index is ignored before any reset, so it leaves the panel as it was; reopenSection, by
    // contrast, resets first.
    if (! juce::isPositiveAndBelow (section, numPanelSections))
        return;

    resetSections();
    currentSection = section;
    const auto s = sectionAt (section);

    if (breadcrumb != nullptr)
    {
        // The section step is shown highlighted but not current, so the section is previewed
        // rather than pinned, and hoverSection may still replace it.
        auto& step = breadcrumb->getStep (LineBrowser::sectionStep);
        step.setVisible (true);
        step.setCurrent (false);
        step.setHighlighted (true);
        step.setButtonText (PanelNames::sectionName (section));
        step.useImages (LineBrowserButton::Ends::end);
        breadcrumb->repaint();
    }

    // Selection is exclusive. Every button is deselected first, then the entered one is undimmed,
    // shown and selected after the reset's fade.
    for (auto* b : getSectionButtons())
        b->setSelected (false);

    auto* b = getSectionButton (s);
    b->setExpanded (false);
    b->setDimmed (false);
    b->setVisible (true);
    b->setSelected (true);
    b->buttonStateChanged();

    showSectionView (s, currentEffect[(size_t) section]);
    host.focusMainWindow();
    // Keyboard mode is set last, once the view and focus are in place; controls read it back
    // through isKeyboardMode.
    keyboardMode = true;
}

//==============================================================================
void Body::markSection (PanelSection section)
{
    auto* chosen = getSectionButton (section);

    for (auto* b : getSectionButtons())
        if (b != chosen)
        {
            dim (*b, false);
            b->buttonStateChanged();
        }

    // The chosen button gets the open mark (level 2), not the selected mark that enterSection uses
    // at level 1. Its dimmed and visible flags stay as they were.
    chosen->setSelected (false);
    chosen->setOpen (true);
    chosen->buttonStateChanged();
}

void Body::markIsolateSectionButton()   { markSection (PanelSection::isolate); }
void Body::markSceneSectionButton()     { markSection (PanelSection::scene); }
void Body::markReleaseSectionButton()   { markSection (PanelSection::release); }
void Body::markXPadSectionButton()      { markSection (PanelSection::xpad); }

void Body::openSection (PanelSection section)
{
    switch (section)
    {
        case PanelSection::isolate: openIsolateSection(); break;
        case PanelSection::scene:   openSceneSection(); break;
        case PanelSection::release: openReleaseSection(); break;
        case PanelSection::xpad:    openXPadSection(); break;
    }
}

void Body::openIsolateSection()
{
    // Each open does the same three steps: the breadcrumb moves to the section (re-placing the
    // effect browser), currentSection takes the section's index, and the section's effect keys
    // come live.
    showLinePathSection (PanelSection::isolate, true);
    currentSection = 0;
    // Isolate puts its overlay back before its keys come live, while openXPadSection does so
    // after. Both end with the section button visible and open.
    showOpenBehindOverlay (*isolate.isolatePanel, *isolate.isolateButton);
    isolate.openEffects();
}

void Body::openSceneSection()
{
    showLinePathSection (PanelSection::scene, true);
    currentSection = 1;
    scene.openEffects();
}

void Body::openReleaseSection()
{
    showLinePathSection (PanelSection::release, true);
    currentSection = 2;
    release.openEffects();
}

void Body::openXPadSection()
{
    showLinePathSection (PanelSection::xpad, true);
    currentSection = 3;
    xpad.openEffects();
    showOpenBehindOverlay (*xpad.padPanel, *xpad.xpadButton);
}

//==============================================================================
void Body::chooseEffect (PanelSection section, int effect)
{
    switch (section)
    {
        case PanelSection::isolate: chooseIsolateEffect (effect); break;
        case PanelSection::scene:   chooseSceneEffect (effect); break;
        case PanelSection::release: chooseReleaseEffect (effect); break;
        case PanelSection::xpad:    chooseXPadEffect (effect); break;
    }
}

int Body::takeEditedEffect (PanelSection section, int effect)
{
    const auto slot = sectionSlot (section);

    // A value outside this section falls back to the last edited effect. With Scene's edited
    // effect at 2, takeEditedEffect (scene, -1) returns 2 and leaves both remembered effects at 2.
    if (! isEffectOf (section, effect))
        effect = editedEffect[slot];

    // Edited and current effect are stored together, so returning from the edit view shows the
    // effect just edited.
    editedEffect[slot] = currentEffect[slot] = effect;
    return effect;
}

void Body::chooseIsolateEffect (int effect)
{
    effect = takeEditedEffect (PanelSection::isolate, effect);
    // Isolate builds its edit view before the breadcrumb names the effect; the other three
    // sections name it first.
    isolate.showEditView (controls, effect);
    showLinePathEffect (PanelSection::isolate, effect);
}

void Body::chooseSceneEffect (int effect)
{
    effect = takeEditedEffect (PanelSection::scene, effect);
    showLinePathEffect (PanelSection::scene, effect);
    scene.showEditView (controls, effect);
}

void Body::chooseReleaseEffect (int effect)
{
    effect = takeEditedEffect (PanelSection::release, effect);
    showLinePathEffect (PanelSection::release, effect);
    release.showEditView (controls, effect);
}

void Body::chooseXPadEffect (int effect)
{
    effect = takeEditedEffect (PanelSection::xpad, effect);
    showLinePathEffect (PanelSection::xpad, effect);
    xpad.showEditView (controls, effect);

    // The position effect edits on the pad overlay. Only the X-PAD button also drops its expanded
    // flag. Every button, then the overlay, updates only after all flags are set.
    if (effect == XPadEffect::xpad)
    {
        // The position overlay takes the section's place; every section button lets go.
        for (auto* b : getSectionButtons())
            dim (*b, b == xpad.xpadButton);

        raiseExpanded (*xpad.padPanel);

        for (auto* b : getSectionButtons())
            b->buttonStateChanged();
        xpad.padPanel->buttonStateChanged();
    }
    else if (effect == XPadEffect::sampler)
    {
        // The sampler window opens first. The overview moves to the sampler only if the section
        // reports it shown; then the window's current slot takes the keyboard.
        host.showSamplerWindow();

        if (xpad.isSamplerShown())
            selectXPadEffect (XPadEffect::sampler);

        host.focusSamplerSlot();
    }
}

//==============================================================================
int Body::resolveRequestedEffect (PanelSection section, int effect) const
{
    // -1 stands for the effect last requested through selectSectionEffect.
    if (effect < 0)
        effect = requestedEffect;

    // What was asked for last may belong to another section, or be a lock position: the section's
    // own last edited effect stands in.
    return isEffectOf (section, effect) ? effect : editedEffect[sectionSlot (section)];
}

void Body::selectSectionEffect (int sectionIndex, int effect, juce::Component* focusTarget)
{
    if (! juce::isPositiveAndBelow (sectionIndex, numPanelSections) || document == nullptr)
        return;

    const auto section = sectionAt (sectionIndex);
    effect = resolveRequestedEffect (section, effect);
    // Stored after resolving, so a later -1 repeats an effect that was valid for its section.
    requestedEffect = effect;

    switch (section)
    {
        case PanelSection::isolate:
        {
            // Each branch resets and reopens its section at level 2 through showSection, then
            // opens the effect. The key is set on with dontSendNotification, so no listener
            // re-enters this path.
            showSection (0);
            chooseIsolateEffect (effect);

            // Isolate edits on its overlay. The section button lets go of every flag, including
            // expanded, and the raised overlay takes focus after its fade: the given target, or
            // else the first value combo.
            auto& b = *isolate.isolateButton;
            dim (b, true);
            b.buttonStateChanged();

            auto& overlay = *isolate.isolatePanel;
            raiseExpanded (overlay);
            overlay.buttonStateChanged();
            overlay.setFocusAfterFade (focusTarget != nullptr ? focusTarget : isolate.isolateValueCombos[0]);
            break;
        }

        case PanelSection::scene:
        {
            showSection (1);
            // Scene shows the effect's controls before choosing it; Release instead selects its
            // overview effect first.
            showSceneEffectControls (effect);
            chooseSceneEffect (effect);
            markSceneSectionButton();

            // The index is within range because resolveRequestedEffect yields either one of this
            // section's effects or the edited effect. takeEditedEffect only ever stores such an
            // effect there, and it starts at 0.
            auto* key = scene.sceneEffectButtons[(size_t) effect];
            key->setInteractive (false);
            key->setToggleState (true, juce::dontSendNotification);
            scene.sceneButton->setFocusAfterFade (focusTarget != nullptr ? focusTarget : scene.sceneCenterCombo);
            break;
        }

        case PanelSection::release:
        {
            showSection (2);
            selectReleaseEffect (effect);
            chooseReleaseEffect (effect);
            markReleaseSectionButton();

            auto* key = release.releaseEffectButtons[(size_t) effect];
            key->setInteractive (false);
            key->setToggleState (true, juce::dontSendNotification);
            // Release repaints its key after the toggle; the Scene and X-PAD keys are not
            // repainted here.
            key->repaint();
            release.releaseButton->setFocusAfterFade (focusTarget != nullptr ? focusTarget : release.releaseCombos[0]);
            break;
        }

        case PanelSection::xpad:
            selectXPadSectionEffect (effect, focusTarget);
            break;
    }
}

void Body::selectXPadSectionEffect (int effect, juce::Component* focusTarget)
{
    if (effect == XPadEffect::sampler)
    {
        // The sampler opens over the panel as it stands: only the breadcrumb goes back to the section.
        showLinePathSection (PanelSection::xpad, false);
        // currentSection is set by hand, since showSection is skipped. The sample editor is
        // removed, and openSamplerSlot then opens the slot it wants.
        currentSection = 3;
        host.removeSampleEditor();
    }
    else
    {
        showSection (3);
    }

    // Both paths then open X-PAD and select and choose the effect. For the sampler,
    // chooseXPadEffect opens the sampler window and hands the keyboard to its slot.
    openXPadSection();
    selectXPadEffect (effect);
    chooseXPadEffect (effect);
    markXPadSectionButton();

    auto* key = xpad.xpadEffectButtons[(size_t) effect];
    key->setInteractive (false);
    key->setToggleState (true, juce::dontSendNotification);

    juce::Component* target = focusTarget;

    if (effect == XPadEffect::sampler)
        target = nullptr;   // the sampler window's current slot holds the keyboard
    else if (target == nullptr)
        switch (effect)
        {
            case XPadEffect::roll:  target = xpad.rollButtons[0]; break;
            case XPadEffect::osc:   target = xpad.oscCombos[0]; break;
            case XPadEffect::pitch: target = xpad.pitchMinusSlider; break;
            // The pad drop targets take focus for every remaining effect, the position effect
            // included.
            default:                target = xpad.padDropTargets[0]; break;
        }

    xpad.xpadButton->setFocusAfterFade (target);

    // The position effect also gives the overlay the target, because the overlay is what fades in
    // on top.
    if (effect == XPadEffect::xpad)
        xpad.padPanel->setFocusAfterFade (target);
}

void Body::openSamplerSlot (int slot)
{
    // Level 3 with the sampler comes first; the slot's editor opens in the sampler window only
    // after that.
    selectSectionEffect (3, XPadEffect::sampler, xpad.xpadButton);
    host.openSampleEditor (slot);
}

//==============================================================================
void Body::effectKeyClicked (PanelSection section, int effect, bool onOverlay)
{
    // A click on an Isolate overlay key leaves the breadcrumb and currentSection to
    // selectSectionEffect. Every other key click moves the breadcrumb to the section first.
    if (! onOverlay || section != PanelSection::isolate)
    {
        showLinePathSection (section, true);
        currentSection = (int) section;
    }

    switch (section)
    {
        // Each key passes its section's first control, the same target selectSectionEffect would
        // pick for a null one. For the sampler, the X-PAD button is passed but replaced by null
        // there.
        case PanelSection::isolate: selectSectionEffect (0, effect, isolate.isolateValueCombos[0]); return;
        case PanelSection::scene:   selectSectionEffect (1, effect, scene.sceneCenterCombo); return;
        case PanelSection::release: selectSectionEffect (2, effect, release.releaseCombos[0]); return;
        case PanelSection::xpad:    break;
    }

    switch (effect)
    {
        case XPadEffect::roll:      selectSectionEffect (3, effect, xpad.rollButtons[0]); break;
        case XPadEffect::osc:       selectSectionEffect (3, effect, xpad.oscCombos[0]); break;
        case XPadEffect::sampler:   selectSectionEffect (3, effect, xpad.xpadButton); break;
        // Pitch closes its slider popups after the effect has opened.
        case XPadEffect::pitch:     selectSectionEffect (3, effect, xpad.pitchMinusSlider); closePitchPopups(); break;
        default:                    selectSectionEffect (3, effect, xpad.padDropTargets[0]); break;
    }
}

void Body::closeClicked (PanelSection section)
{
    switch (section)
    {
        case PanelSection::isolate:
            markIsolateSectionButton();
            openIsolateSection();
            selectIsolateEffect (currentEffect[0]);
            break;

        case PanelSection::scene:
            // Scene first puts its current effect back to the edited one, so its overview returns
            // to the effect last edited even if the current one moved since.
            currentEffect[1] = editedEffect[1];
            openSceneSection();
            selectSceneEffect (currentEffect[1]);
            break;

        case PanelSection::release:
            openReleaseSection();
            selectReleaseEffect (currentEffect[2]);
            break;

        case PanelSection::xpad:
            openXPadSection();
            selectXPadEffect (currentEffect[3]);
            break;
    }
}

void Body::sectionClicked (AnimImageButton& sectionButton)
{
    // A button outside the four sections is ignored.
    const auto section = sectionOf (sectionButton);
    if (! section.has_value())
        return;

    // Only a section's own button, while it is not yet showing its effects, opens the section at
    // level 2. Any other click re-places the effect browser and gives the keyboard back to the
    // last focused control.
    const bool isSectionButton = &sectionButton == getSectionButton (*section);
    const bool showsEffects = *section == PanelSection::isolate ? sectionButton.isOpen() : isEditViewInUse (*section);

    if (isSectionButton && ! showsEffects)
    {
        markSection (*section);
        openSection (*section);
        showSectionView (*section, currentEffect[sectionSlot (*section)]);
        return;
    }

    if (&sectionButton == xpad.xpadButton)
        closePitchPopups();

    placeEffectBrowser();
    restoreLastFocus();
}

void Body::toggleLock (PanelSection section)
{
    // Any section other than Scene switches the Isolate lock.
    auto* lock = section == PanelSection::scene ? static_cast<juce::Button*> (scene.sceneLockButton)
                                                : static_cast<juce::Button*> (isolate.isolateLockButton);
    // The state is flipped without notification and lockClicked then runs once, as it does for a
    // click.
    lock->setToggleState (! lock->getToggleState(), juce::dontSendNotification);
    lockClicked (*lock);
}

void Body::restoreLastFocus()
{
    // The last focused control takes the keyboard again only while it is on screen.
    if (auto* last = getPointerState().getLastFocusedControl(); last != nullptr && last->isShowing())
        last->grabKeyboardFocus();
}

void Body::closePitchPopups()
{
    // Either slider may be null; a null slider is skipped.
    for (auto* slider : { xpad.pitchMinusSlider, xpad.pitchPlusSlider })
        if (slider != nullptr)
        {
            slider->hidePopup();
            slider->repaint();
        }
}

//==============================================================================
void Body::hoverSection (AnimImageButton& sectionButton)
{
    const auto section = sectionOf (sectionButton);
    // Only the expanded section button itself previews; other buttons are ignored.
    if (! section.has_value() || &sectionButton != getSectionButton (*section) || ! sectionButton.isExpanded())
        return;

    const bool sectionPinned = isStepCurrent (LineBrowser::sectionStep);

    // Any state but normal, or a selected button, counts as hovering. A pinned section only drops
    // its highlight. Otherwise the bar previews the section and the overview shows its current
    // effect. sectionPinned is true only with a breadcrumb, so the pinned branch needs no null
    // check.
    if (sectionButton.getState() != juce::Button::buttonNormal || sectionButton.isSelected())
    {
        if (sectionPinned)
            breadcrumb->getStep (LineBrowser::sectionStep).setHighlighted (false);
        else
        {
            if (breadcrumb != nullptr)
                breadcrumb->previewLinePathSection (sectionButton.getName());
            showSectionView (*section, currentEffect[sectionSlot (*section)]);
        }
    }
    else if (! sectionPinned && breadcrumb != nullptr)
    {
        // On leaving, an unpinned section step is hidden again.
        auto& step = breadcrumb->getStep (LineBrowser::sectionStep);
        step.setHighlighted (false);
        step.setVisible (false);
    }
}

void Body::hoverEffectKey (juce::Button& key, PanelSection section)
{
    // A pinned effect step stops every preview.
    if (isStepCurrent (LineBrowser::effectStep))
        return;

    if (key.getState() != juce::Button::buttonNormal)
    {
        if (breadcrumb != nullptr)
            breadcrumb->setLinePathLeaf (key.getButtonText(), false);

        // Only Step2MenuButton keys carry an effect index; other keys preview just their text.
        if (auto* step2 = dynamic_cast<Step2MenuButton*> (&key))
            showSectionView (section, step2->getEffectIndex());
    }
    else if (breadcrumb != nullptr)
    {
        // On leaving, the section step takes the end images again, since it is once more the last
        // visible step.
        breadcrumb->getStep (LineBrowser::sectionStep).useImages (LineBrowserButton::Ends::end);
        auto& step = breadcrumb->getStep (LineBrowser::effectStep);
        step.setHighlighted (false);
        step.setVisible (false);
        breadcrumb->repaint();
    }
}
