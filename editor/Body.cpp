/*
 * Builds the effect panel's body and routes its input: createComponents has a PanelBuilder fill
 * `children` and `placements`, makes the section and overlay buttons, lets the isolate, scene,
 * release and xpad section objects add their controls, and registers those controls with
 * `controls`. Button, combo and hover messages come back here, are sorted by which member they
 * match, and either write the document and call commitSettingsChange or move the sections' views.
 * Keyboard navigation is handed to `keyboard`, and the two pitch sliders are kept to one open
 * popup. Until createComponents has stored the document pointer, refreshes, effect selection and
 * button clicks do nothing.
 */
#include "editor/Body.h"

#include "widgets/AnimComponent.h"
#include "widgets/AnimImageButton.h"
#include "widgets/CloseButton.h"
#include "widgets/CustomMaskedImageComponent.h"
#include "widgets/CustomSliderButton.h"
#include "widgets/IsolateMenuButton.h"
#include "widgets/LockButton.h"
#include "widgets/PopupSlider.h"
#include "widgets/ReleaseMenuButton.h"
#include "widgets/SceneMenuButton.h"
#include "widgets/ToggleImageButton.h"
#include "widgets/ValueCombo.h"
#include "widgets/XPadMenuButton.h"

namespace
{
using Start = PanelBuilder::Start;

// Maps the document's body colour to the skin's; black, and any value the switch does not name,
// fall through to the black skin.
SkinBodyColour skinColourOf (BodyColor color) noexcept
{
    switch (color)
    {
        case BodyColor::white:      return SkinBodyColour::white;
        case BodyColor::platinum:   return SkinBodyColour::platinum;
        case BodyColor::black:      break;
    }
    return SkinBodyColour::black;
}
} // namespace

Body::Body (BodyHost& panelHost)
    : host (panelHost)
{
    setWantsKeyboardFocus (false);
}

Body::~Body()
{
    // The children go before the popup skins they use (members die after this body runs).
    for (auto* child : children)
        if (auto* box = dynamic_cast<juce::ComboBox*> (child))
            box->setLookAndFeel (nullptr);

    children.clear();
}

//==============================================================================
void Body::createComponents (DeviceSettings& currentDocument)
{
    // Kept as a pointer: refreshFromData, selectXPadEffect and buttonClicked test it against null,
    // so nothing reads or writes a document before this method has run.
    document = &currentDocument;
    controls.setDocument (currentDocument);

    background.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (background);

    // The builder records every control it makes in `children` (destroyed by the destructor) and
    // its bounds in `placements` (applied by resized); the body is passed for each of the
    // builder's three roles.
    PanelBuilder build (children, placements, customPopupMenu, { *this, *this, *this });
    // Sets the section and overlay pointers of all four sections, which the create calls below and
    // the fade loops at the end of this method read.
    createSectionButtons (build);

    isolate.createOverview (build);
    isolate.createEditPanel (build, customPopupMenu, wideButtonComboLookAndFeel);
    scene.create (build, customPopupMenuRight, customPopupMenuLeft);
    release.create (build);
    xpad.create (build, currentDocument);
    xpad.createPadPanel (build);

    // Made only once every section's controls exist, so the focus containers can take them in.
    keyboard.makeFocusContainers();

    // Registration comes after creation, so each section hands `controls` widgets that already
    // exist.
    isolate.registerControls (controls);
    scene.registerControls (controls);
    release.registerControls (controls);
    xpad.registerControls (controls);

    // The two overlays rest faded out until a section opens them; every section starts faded out,
    // its groups of read-outs too.
    for (auto* overlay : { isolate.isolatePanel, xpad.padPanel })
        overlay->setStateAndReevaluate (juce::Button::buttonNormal);

    for (auto* section : { isolate.isolatePanel, isolate.isolateButton, scene.sceneButton, release.releaseButton,
                           xpad.padPanel, xpad.xpadButton })
        matchFadeOpacity (*section, section->getFadeAlpha());

    // resized is called directly as well: setSize calls it only when the size actually changes,
    // and the placements must be applied even when the body already has this size.
    setSize (panelWidth, panelHeight);
    resized();
}

void Body::createSectionButtons (PanelBuilder& build)
{
    // Bottom to top: the overlays lie under the section buttons until they open. An open section
    // takes the mouse round all of its controls (the others are hidden then); an overlay is never
    // shown beside another section, so one mask serves it throughout.
    isolate.isolatePanel = build.section (this, {}, { 11, 97, 630, 350 }, SkinImageSets::isolatePanel,
                                          SkinImageId::isolatePanelMask, SkinImageId::isolatePanelMask, Start::faded);
    isolate.isolateButton = build.section (this, "ISOLATE FX", { 11, 97, 630, 260 }, SkinImageSets::isolateSection,
                                           SkinImageId::isolateSectionMask, SkinImageId::isolateSectionOpenMask, Start::shown);
    scene.sceneButton = build.section (this, "SCENE FX", { 370, 28, 550, 540 }, SkinImageSets::sceneSection,
                                       SkinImageId::sceneSectionMask, SkinImageId::sceneSectionOpenMask, Start::shown);
    release.releaseButton = build.section (this, "RELEASE FX", { 328, 52, 622, 365 }, SkinImageSets::releaseSection,
                                           SkinImageId::releaseSectionMask, SkinImageId::releaseSectionOpenMask, Start::shown);
    xpad.padPanel = build.section (this, {}, { 0, 179, 580, 374 }, SkinImageSets::padPanel,
                                   SkinImageId::padPanelMask, SkinImageId::padPanelMask, Start::faded);
    xpad.xpadButton = build.section (this, "X-PAD FX", { 0, 259, 580, 294 }, SkinImageSets::xpadSection,
                                     SkinImageId::xpadSectionMask, SkinImageId::xpadSectionOpenMask, Start::shown);
}

// Indexes the array below, so its order (isolate, scene, release, xpad) must match what
// sectionSlot returns for each section.
AnimImageButton* Body::getSectionButton (PanelSection section) const noexcept
{
    return getSectionButtons()[sectionSlot (section)];
}

std::array<AnimImageButton*, numPanelSections> Body::getSectionButtons() const noexcept
{
    // The overlays are not in this array: only the four section buttons count as a section's
    // button.
    return { isolate.isolateButton, scene.sceneButton, release.releaseButton, xpad.xpadButton };
}

std::optional<PanelSection> Body::sectionOf (const AnimImageButton& button) const noexcept
{
    // An overlay answers for its own section, so an open overlay is not taken for another section
    // in isOtherSectionOpen.
    if (&button == isolate.isolateButton || &button == isolate.isolatePanel)  return PanelSection::isolate;
    if (&button == scene.sceneButton)                                         return PanelSection::scene;
    if (&button == release.releaseButton)                                     return PanelSection::release;
    if (&button == xpad.xpadButton || &button == xpad.padPanel)               return PanelSection::xpad;
    return std::nullopt;
}

//==============================================================================
void Body::bodyColorChanged (BodyColor color)
{
    // Only marks the image stale; the new body image is fetched on the next paint.
    bodyColorIndex = bodyColorFromInt (static_cast<int> (color));
    bodyImageDirty = true;
    repaint();
}

void Body::paint (juce::Graphics& g)
{
    // The background component shows the body; the unit goes on below it, under the Scene's and
    // the X-PAD's lower rows, as the body's foot.
    g.drawImageAt (SkinImages::get (SkinImageSets::bodyFoot[skinColourOf (bodyColorIndex)]), 0, backgroundHeight);

    // The background image is fetched and swapped only after a colour change has set the flag.
    if (! bodyImageDirty)
        return;

    bodyImageDirty = false;
    const auto image = SkinImages::get (SkinImageSets::body[skinColourOf (bodyColorIndex)]);

    // Setting an equal image again is skipped.
    if (image != background.getImage())
        background.setImage (image);
}

void Body::resized()
{
    background.setBounds (0, 0, backgroundWidth, backgroundHeight);

    for (const auto& p : placements)
        p.component->setBounds (p.bounds);
}

void Body::mouseMove (const juce::MouseEvent& e)
{
    // Keyboard mode ends only when the pointer state reports the move as a real one; a move it
    // ignores leaves keyboard focus as it was.
    if (getPointerState().noteMouseMove (e.getScreenPosition()))
        keyboardMode = false;
}

void Body::mouseDown (const juce::MouseEvent&)
{
    // A click on the bare body goes back to the first level.
    resetSections();
    // Focus goes back to the main window after the sections are reset, so keys no longer reach a
    // control inside a closed section.
    host.focusMainWindow();
}

//==============================================================================
void Body::refreshFromData()
{
    if (document == nullptr)
        return;

    // At a lock position the section view shows the effect it showed last: the refresh binds that
    // one, so that values and layout stay of one effect.
    isolate.refresh (controls, isolate.boundEffect (currentEffect[0]));
    scene.refresh (controls, scene.boundEffect (currentEffect[1]));
    // Release has no boundEffect: the stored effect is clamped instead, so -1 binds effect 0 and
    // anything past the last effect binds the last.
    release.refresh (controls, juce::jlimit (0, ReleaseSection::numEffects - 1, currentEffect[2]));
    xpad.refresh (controls, *document);
    repaint();
}

void Body::refreshSamplerPanelIfShown()
{
    // Showing the sampler again rebuilds its controls from the document, which a sample change may
    // have altered.
    if (xpad.isSamplerShown())
        selectXPadEffect (XPadEffect::sampler);
}

void Body::selectIsolateEffect (int effect)        { isolate.showEffect (controls, effect); }
void Body::showSceneEffectControls (int effect)    { scene.showEffect (controls, effect); }
void Body::selectReleaseEffect (int effect)        { release.showEffect (controls, effect); }

void Body::selectXPadEffect (int effect)
{
    if (document != nullptr)
        xpad.showEffect (controls, *document, effect);
}

SceneMenuButton* Body::selectSceneEffect (int effect)
{
    showSceneEffectControls (effect);
    // The controls are shown for any effect number, but a button is returned only for
    // 0..numEffects-1; otherwise the result is nullptr.
    return juce::isPositiveAndBelow (effect, SceneSection::numEffects) ? scene.sceneEffectButtons[(size_t) effect] : nullptr;
}

void Body::showSectionView (PanelSection section, int effect)
{
    switch (section)
    {
        case PanelSection::isolate: selectIsolateEffect (effect); break;
        case PanelSection::scene:   showSceneEffectControls (effect); break;
        case PanelSection::release: selectReleaseEffect (effect); break;
        case PanelSection::xpad:    selectXPadEffect (effect); break;
    }
}

//==============================================================================
void Body::buttonClicked (juce::Button* button)
{
    if (button == nullptr || document == nullptr)
        return;

    // Branch order matters: every AnimImageButton goes to sectionClicked, so only buttons of other
    // types reach the close, key and roll checks below.
    if (button == isolate.isolateLockButton || button == isolate.isolatePanelLockButton || button == scene.sceneLockButton)
        lockClicked (*button);
    else if (button == scene.sceneModulationButton || button == scene.sceneResonanceButton)
    {
        // The switches write the record of the effect whose values they show.
        scene.chooseSelector (controls, button == scene.sceneResonanceButton);
        commitSettingsChange();
    }
    else if (auto* sectionButton = dynamic_cast<AnimImageButton*> (button))
        sectionClicked (*sectionButton);
    else if (button == isolate.panelCloseButton)
        closeClicked (PanelSection::isolate);
    else if (button == scene.editCloseButton)
        closeClicked (PanelSection::scene);
    else if (button == release.editCloseButton)
        closeClicked (PanelSection::release);
    else if (button == xpad.editCloseButton || button == xpad.padCloseButton)
        closeClicked (PanelSection::xpad);
    else if (auto* key = dynamic_cast<Step2MenuButton*> (button))
    {
        const auto* parent = key->getParentComponent();
        // A key counts as on an overlay only when the overlay is its direct parent.
        const bool onOverlay = parent == isolate.isolatePanel || parent == xpad.padPanel;
        effectKeyClicked (key->getSection(), key->getEffectIndex(), onOverlay);
    }
    else
    {
        // A button that matches none of the three roll buttons is ignored.
        for (int i = 0; i < 3; ++i)
            if (button == xpad.rollButtons[(size_t) i])
                rollClicked (i);
    }
}

void Body::lockClicked (juce::Button& lock)
{
    // The lock's toggle state is read as it stands when the click is handled; the document stores
    // it as 1 or 0.
    const bool locked = lock.getToggleState();

    if (&lock == scene.sceneLockButton)
    {
        document->sceneLock = locked ? 1 : 0;
    }
    else
    {
        // The overview and the overlay show one lock: both follow either.
        document->isolateLock = locked ? 1 : 0;
        isolate.isolateLockButton->setToggleState (locked, juce::dontSendNotification);
        isolate.isolatePanelLockButton->setToggleState (locked, juce::dontSendNotification);
    }

    // The change is committed first, then the effect browser is placed for the new lock state and
    // focus returns to where it was.
    commitSettingsChange();
    placeEffectBrowser();
    restoreLastFocus();
}

void Body::rollClicked (int choice)
{
    for (int i = 0; i < 3; ++i)
    {
        // Exactly one roll button ends up toggled and lit; a choice outside 0..2 would leave all
        // three off.
        xpad.rollButtons[(size_t) i]->setToggleState (i == choice, juce::dontSendNotification);
        xpad.rollButtons[(size_t) i]->setLit (i == choice);
    }

    // When no value is registered for the roll control, nothing is stored, though the change is
    // still committed.
    if (auto* value = controls.valueFor (ControlId::rollButton, XPadEffect::roll))
        *value = choice;

    commitSettingsChange();
}

void Body::comboBoxChanged (juce::ComboBox* box)
{
    // Only an item of the box is ever stored: a box without a selection writes nothing.
    auto* combo = dynamic_cast<ValueCombo*> (box);
    if (combo == nullptr || ! combo->applySelection())
        return;

    // The combo's arc indicator, when it has one, is repainted to show the new value.
    if (auto* arc = combo->getIndicator())
        arc->repaint();

    commitSettingsChange();
}

std::optional<PanelSection> Body::effectKeySection (const juce::Button& button) const noexcept
{
    const auto* parent = button.getParentComponent();

    // Isolate and X-PAD keys count only on their section button; the same key types on an overlay
    // get no hover preview.
    if (dynamic_cast<const IsolateMenuButton*> (&button) != nullptr && parent == isolate.isolateButton)
        return PanelSection::isolate;
    if (dynamic_cast<const SceneMenuButton*> (&button) != nullptr)
        return PanelSection::scene;
    if (dynamic_cast<const ReleaseMenuButton*> (&button) != nullptr)
        return PanelSection::release;
    if (dynamic_cast<const XPadMenuButton*> (&button) != nullptr && parent == xpad.xpadButton)
        return PanelSection::xpad;
    return std::nullopt;
}

void Body::buttonStateChanged (juce::Button* button)
{
    if (button == nullptr)
        return;

    // A section under the mouse previews its name and effect; an effect key its effect.
    if (auto* sectionButton = dynamic_cast<AnimImageButton*> (button))
        hoverSection (*sectionButton);
    else if (const auto section = effectKeySection (*button))
        hoverEffectKey (*button, *section);
}

bool Body::keyPressed (const juce::KeyPress& key, juce::Component* sectionButton)
{
    return keyboard.keyPressed (key, sectionButton);
}

//==============================================================================
void Body::navigateBack (juce::Component* focused)         { keyboard.navigateBack (focused); }
void Body::focusNext (juce::Component* focused)            { keyboard.focusNext (focused); }
void Body::focusPrevious (juce::Component* focused)        { keyboard.focusPrevious (focused); }
void Body::focusBeatAbove (juce::Component* beatButton)    { keyboard.focusBeatAbove (beatButton); }
void Body::focusBeatBelow (juce::Component* beatButton)    { keyboard.focusBeatBelow (beatButton); }
void Body::activateFocused (juce::Component* focused)      { keyboard.activateFocused (focused); }

AnimImageButton* Body::getOpenSectionButton()
{
    // The first expanded button in this order wins; the overlays are checked last.
    for (auto* b : { isolate.isolateButton, scene.sceneButton, xpad.xpadButton, release.releaseButton,
                     isolate.isolatePanel, xpad.padPanel })
        if (b != nullptr && b->isExpanded())
            return b;

    return nullptr;
}

bool Body::isOtherSectionOpen (PanelSection section)
{
    auto* open = getOpenSectionButton();
    if (open == nullptr)
        return false;

    const auto openSection = sectionOf (*open);
    // With nothing open, or with the asked section (or its overlay) open, the answer is false.
    return openSection.has_value() && *openSection != section;
}

void Body::updateSectionButtons()
{
    // Each section button re-evaluates its state as if it had just changed.
    for (auto* b : getSectionButtons())
        if (b != nullptr)
            b->buttonStateChanged();
}

void Body::sectionButtonStateChanged (AnimImageButton& sectionButton)
{
    // A section coming up is a hover: its name on the breadcrumb, its current effect shown. It may
    // come up with no state change of its own, when the section the mouse came from has finished
    // fading out, so the listeners' step cannot be left to the button's state message.
    if (sectionButton.isExpanded() && ! sectionButton.isOpen())
        hoverSection (sectionButton);
}

int Body::getCurrentEffect (PanelSection section)
{
    // currentEffect holds one entry per section slot, read and written only through sectionSlot.
    return currentEffect[sectionSlot (section)];
}

void Body::setCurrentEffect (PanelSection section, int effect)
{
    currentEffect[sectionSlot (section)] = effect;
}

bool Body::isAnySliderPopupOpen()
{
    // Only the two pitch sliders have popups to check.
    for (auto* slider : { xpad.pitchMinusSlider, xpad.pitchPlusSlider })
        if (slider != nullptr && slider->isPopupOpen())
            return true;

    return false;
}

void Body::closeOtherSliderPopups (juce::Component& popupSlider)
{
    for (auto* slider : { xpad.pitchMinusSlider, xpad.pitchPlusSlider })
    {
        if (slider == nullptr)
            continue;

        // Every other slider closes its popup and stops hit-testing by mask; the given one keeps
        // its popup and mask, and all of them are repainted.
        if (slider != &popupSlider)
        {
            slider->hidePopup();
            slider->getButton().setUseMaskHitTest (false);
        }

        slider->repaint();
    }
}

void Body::raisePopupSlider (juce::Component& popupSlider)
{
    for (auto* slider : { xpad.pitchMinusSlider, xpad.pitchPlusSlider })
    {
        // The other slider goes behind the given one, so the given slider's popup is drawn on top.
        if (slider != nullptr && slider != &popupSlider)
            slider->toBehind (&popupSlider);

        if (slider != nullptr)
            slider->repaint();
    }
}
