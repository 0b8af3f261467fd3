// The effect panel's walk through its levels without a display: clicks on sections, effect keys,
// close keys, locks and switches; hovering; the breadcrumb's steps; the refresh at every level.

#include "PanelTestSupport.h"

#include "MessagePump.h"

#include "editor/LineBrowser.h"
#include "editor/bindings/PanelNames.h"
#include "widgets/AnimComponent.h"
#include "widgets/AnimImageButton.h"
#include "widgets/CloseButton.h"
#include "widgets/DraggableButton.h"
#include "widgets/DropTargetImage.h"
#include "widgets/PopupSlider.h"
#include "widgets/ComboLabel.h"
#include "widgets/IsolateMenuButton.h"
#include "widgets/LockButton.h"
#include "widgets/ReleaseMenuButton.h"
#include "widgets/SceneMenuButton.h"
#include "widgets/ToggleImageButton.h"
#include "widgets/ValueCombo.h"
#include "widgets/XPadMenuButton.h"

using namespace paneltest;

namespace
{
// Records the last level and name the breadcrumb reports to its mirror, so tests can check that
// the browser follows the panel. Placing the browser beside the main window does nothing here.
struct BrowserMirror : LineBrowser::Mirror
{
    int level = 1;          // the browser starts on the model's item
    // Stays empty until the breadcrumb first reports a level change.
    juce::String name;
    void mirrorLevel (int newLevel, const juce::String& newName) override  { level = newLevel; name = newName; }
    void placeBrowserBesideMainWindow() override                           {}
};

// Each test gets a fresh panel with three markers filled in. The breadcrumb and the body are wired
// to each other, and the body is refreshed once before the test body runs.
struct BodyNavigationTest : ::testing::Test
{
    TestPanel panel;
    Body& body = panel.body;
    // The data the panel edits. Tests compare control value pointers against addresses inside it
    // to learn which record and word a control is bound to.
    DeviceSettings& doc = *panel.current;
    LineBrowser bar;
    BrowserMirror browser;

    BodyNavigationTest()
    {
        // Copying the filled data into lastSent right away makes the starting state match what the
        // panel holds as last sent. The commit counters then move only for changes a test makes.
        fillMarkers (doc, 3);
        *panel.lastSent = doc;
        // The mirror and the navigator are set first, and the body gets the breadcrumb before its
        // first refresh, so that refresh already reaches the bar and the browser.
        bar.setMirror (&browser);
        bar.setNavigator (&body);
        body.setBreadcrumb (&bar);
        body.refreshFromData();
    }

    // JUCE's triggerClick posts the click as a message instead of handling it at once, so the pump
    // is what actually delivers it to the listeners.
    static void click (juce::Button& b)
    {
        b.triggerClick();
        pump (10);
    }

    /** A click on an effect key as its listener hears it, at once: the section's fade, left to run,
        would hand the focus target on before it could be looked at. */
    void clickKey (juce::Button& key)
    {
        body.buttonClicked (&key);
    }

    // A hidden step reads as "-", so a step that left the breadcrumb never compares equal to stale
    // text.
    juce::String step (LineBrowser::Step s) const   { return bar.isStepVisible (s) ? bar.getStepText (s) : "-"; }

    /** The breadcrumb, the level the browser mirrors and the panel's own state agree on level 1. */
    void expectAtFirstLevel (const juce::String& where)
    {
        EXPECT_EQ (bar.getLevel(), 1) << where;
        EXPECT_EQ (browser.level, 1) << where;
        EXPECT_EQ (step (LineBrowser::sectionStep), "-") << where;

        // All four sections must be closed, undimmed, unselected and collapsed, with no edit view
        // in use.
        for (auto s : { PanelSection::isolate, PanelSection::scene, PanelSection::release, PanelSection::xpad })
        {
            auto* b = body.getSectionButton (s);
            EXPECT_FALSE (b->isOpen() || b->isDimmed() || b->isSelected() || b->isExpanded()) << where;
            EXPECT_FALSE (body.isEditViewInUse (s)) << where;
        }
        // The isolate and X-PAD overlays are separate from the section buttons, so they are
        // checked on their own.
        EXPECT_FALSE (body.getIsolate().isolatePanel->isOpen()) << where;
        EXPECT_FALSE (body.getXPad().padPanel->isOpen()) << where;
    }

    /** One section open at level 2, the other three dimmed. */
    void expectAtSecondLevel (PanelSection open, const juce::String& where)
    {
        EXPECT_EQ (bar.getLevel(), 2) << where;
        EXPECT_EQ (browser.name, PanelNames::sectionName ((int) open)) << where;
        EXPECT_EQ (body.getCurrentSection(), (int) open) << where;
        // Level 2 shows the section without its edit view; only level 3 puts the edit view in use.
        EXPECT_FALSE (body.isEditViewInUse (open)) << where;

        for (auto s : { PanelSection::isolate, PanelSection::scene, PanelSection::release, PanelSection::xpad })
            EXPECT_EQ (body.getSectionButton (s)->isOpen(), s == open) << where;
    }

    void expectAtThirdLevel (PanelSection section, int effect, const juce::String& where)
    {
        EXPECT_EQ (bar.getLevel(), 3) << where;
        // Level 3 shows both steps, and the effect step is current. The browser takes the effect
        // step's text as its name, and the edited and current effect agree.
        EXPECT_EQ (step (LineBrowser::sectionStep), PanelNames::sectionName ((int) section)) << where;
        EXPECT_EQ (step (LineBrowser::effectStep), PanelNames::oneLineEffectName ((int) section, effect)) << where;
        EXPECT_TRUE (bar.getStep (LineBrowser::effectStep).isCurrent()) << where;
        EXPECT_EQ (browser.name, step (LineBrowser::effectStep)) << where;
        EXPECT_EQ (body.getEditedEffect (section), effect) << where;
        EXPECT_EQ (body.getCurrentEffect (section), effect) << where;
        EXPECT_TRUE (body.isEditViewInUse (section)) << where;
    }
};
} // namespace

// Enters SCENE FX by a click, then opens each effect by its key and closes it again. The controls
// move into the section bound to that effect's record, and on close they move back with the
// read-outs left on the same record.
TEST_F (BodyNavigationTest, SceneEffectsOpenForEditingWithTheirOwnValuesAndCloseBackToTheSection)
{
    auto& scene = body.getScene();
    click (*scene.sceneButton);
    expectAtSecondLevel (PanelSection::scene, "section clicked");

    for (int e = 0; e < SceneSection::numEffects; ++e)
    {
        const auto where = "Scene effect " + juce::String (e);
        // Taken before the key is pressed, so the check after opening proves that opening commits
        // nothing.
        const int commits = panel.commits;
        clickKey (*scene.sceneEffectButtons[(size_t) e]);
        expectAtThirdLevel (PanelSection::scene, e, where);

        // The combo boxes left their resting panel for the section, bound to this effect's record.
        EXPECT_EQ (scene.sceneCenterCombo->getParentComponent(), scene.sceneButton) << where;
        // The combo is bound to word 1 of row e of the scene data, not to a copy of it.
        EXPECT_EQ (scene.sceneCenterCombo->getValuePointer(), &doc.scene[e][1]) << where;
        // Combo ids are the stored value plus one, because JUCE combo item ids must be non-zero; a
        // stored 0 shows as id 1.
        EXPECT_EQ (scene.sceneCenterCombo->getSelectedId(), doc.scene[e][1] + 1) << where;
        EXPECT_FALSE (scene.sceneLabelView->isVisible()) << where;
        EXPECT_EQ (scene.sceneButton->getFocusAfterFade(), scene.sceneCenterCombo) << where;
        EXPECT_TRUE (scene.sceneEffectButtons[(size_t) e]->getToggleState()) << where;
        // The opened key stays lit but reports itself not interactive while its effect is open.
        EXPECT_FALSE (scene.sceneEffectButtons[(size_t) e]->isInteractive()) << where;
        EXPECT_EQ (panel.commits, commits) << "opening edits nothing: " << where;

        click (*scene.editCloseButton);
        expectAtSecondLevel (PanelSection::scene, "closed " + where);
        // Closing hands the combo back to the section's resting edit view and shows the label view
        // again.
        EXPECT_EQ (scene.sceneCenterCombo->getParentComponent(), scene.sceneEditView) << where;
        EXPECT_TRUE (scene.sceneLabelView->isVisible()) << where;
        EXPECT_EQ (scene.sceneCenterLabel->getValuePointer(), &doc.scene[e][1]) << "the read-outs show it: " << where;
        // The section keeps the closed effect as its current one.
        EXPECT_EQ (body.getCurrentEffect (PanelSection::scene), e) << where;
    }
}

TEST_F (BodyNavigationTest, ReleaseAndXPadEffectsOpenWithTheirFocusTargets)
{
    auto& release = body.getRelease();
    // resetSections at the end of each pass drops to level 1, so every pass clicks the section
    // open again before pressing a key.
    for (int e = 0; e < ReleaseSection::numEffects; ++e)
    {
        const auto where = "Release effect " + juce::String (e);
        click (*release.releaseButton);
        clickKey (*release.releaseEffectButtons[(size_t) e]);
        expectAtThirdLevel (PanelSection::release, e, where);
        EXPECT_EQ (release.releaseButton->getFocusAfterFade(), release.releaseCombos[0]) << where;
        EXPECT_EQ (release.releaseCombos[0]->getParentComponent(), release.releaseButton) << where;
        // Combo 3 is shown only for the echo effect.
        EXPECT_EQ (release.releaseCombos[3]->isVisible(), e == ReleaseEffect::echo) << "feedback: " << where;
        EXPECT_EQ (release.releaseCombos[4]->getValuePointer(), &doc.release[e][1]) << where;

        click (*release.editCloseButton);
        expectAtSecondLevel (PanelSection::release, "closed " + where);
        // Once closed, the close button is no longer in any component's hierarchy.
        EXPECT_EQ (release.editCloseButton->getParentComponent(), nullptr) << where;
        EXPECT_EQ (release.releaseLabels[4]->getValuePointer(), &doc.release[e][1]) << where;
        body.resetSections();
    }

    auto& xpad = body.getXPad();
    // One expected focus target per X-PAD effect, in effect index order. The null entry expects no
    // focus target on the section button for that effect.
    const std::array<juce::Component*, XPadSection::numEffects> targets { xpad.rollButtons[0], xpad.oscCombos[0], nullptr,
                                                                          xpad.pitchMinusSlider, xpad.padDropTargets[0] };
    for (int e = 0; e < XPadSection::numEffects; ++e)
    {
        const auto where = "X-PAD effect " + juce::String (e);
        click (*xpad.xpadButton);
        clickKey (*xpad.xpadEffectButtons[(size_t) e]);
        EXPECT_EQ (bar.getLevel(), 3) << where;
        EXPECT_EQ (body.getEditedEffect (PanelSection::xpad), e) << where;
        EXPECT_EQ (xpad.xpadButton->getFocusAfterFade(), targets[(size_t) e]) << where;
        EXPECT_EQ (xpad.xpadEffectButtons[(size_t) e]->getToggleState(), true) << where;

        // The X-PAD effect opens the pad overlay, expanded, over a dimmed section button, with the
        // focus handed to the first drop target. It is closed with the overlay's own close button.
        if (e == XPadEffect::xpad)
        {
            EXPECT_TRUE (xpad.padPanel->isOpen() && xpad.padPanel->isExpanded()) << where;
            EXPECT_TRUE (xpad.xpadButton->isDimmed()) << where;
            EXPECT_EQ (xpad.padPanel->getFocusAfterFade(), static_cast<juce::Component*> (xpad.padDropTargets[0])) << where;
            click (*xpad.padCloseButton);
        }
        else if (e != XPadEffect::sampler)
        {
            EXPECT_TRUE (xpad.isEditing()) << where;
            EXPECT_EQ (xpad.oscCombos[0]->isVisible(), e == XPadEffect::osc) << where;
            EXPECT_EQ (xpad.pitchMinusSlider->isVisible(), e == XPadEffect::pitch) << where;
            EXPECT_EQ (xpad.rollButtons[0]->isInteractive(), e == XPadEffect::roll) << where;
            click (*xpad.editCloseButton);
        }

        // The sampler key goes elsewhere, so it is not checked for a return to level 2.
        if (e != XPadEffect::sampler)
            expectAtSecondLevel (PanelSection::xpad, "closed " + where);
        body.resetSections();
    }

    // SAMPLER goes to the sampler window: prepared and shown once, its slot focused, an old editor gone.
    EXPECT_EQ (panel.samplerShows, 1);
    // The loop presses each X-PAD key once, so the sampler path ran exactly once; each counter
    // must read 1.
    EXPECT_EQ (panel.samplerSlotFocuses, 1);
    EXPECT_EQ (panel.editorRemovals, 1);

    // Opening slot 6 records exactly that slot as opened and names SAMPLER on the effect step.
    body.openSamplerSlot (6);
    EXPECT_EQ (panel.editorsOpened, std::vector<int> { 6 });
    EXPECT_EQ (step (LineBrowser::effectStep), "SAMPLER");
}

TEST_F (BodyNavigationTest, EveryLevelOfEverySectionGoesBackToTheFirstByResetOrAClickOnTheBody)
{
    expectAtFirstLevel ("start");

    // A section entered by key comes up selected and previewed on the breadcrumb, still at level 1.
    body.enterSection (2);
    auto& entered = *body.getRelease().releaseButton;
    EXPECT_TRUE (entered.isSelected() && entered.isExpanded() && body.isKeyboardMode());
    EXPECT_EQ (step (LineBrowser::sectionStep), "RELEASE FX");
    EXPECT_FALSE (bar.getStep (LineBrowser::sectionStep).isCurrent());
    EXPECT_EQ (bar.getLevel(), 1);
    body.resetSections();
    expectAtFirstLevel ("entered by key");

    // Effect -1 means the section alone (level 2); any other value opens that effect (level 3).
    // The effect range follows X-PAD's count for every section.
    for (int s = 0; s < numPanelSections; ++s)
        for (int effect = -1; effect < XPadSection::numEffects; ++effect)
        {
            const auto where = "section " + juce::String (s) + " effect " + juce::String (effect);
            if (effect < 0)
                body.showSection (s);
            else
                body.selectSectionEffect (s, effect);

            // Only one case per section refreshes, to show that a refresh neither closes nor
            // changes the level.
            if (effect == 0)
                body.refreshFromData();     // a refresh keeps whatever is open
            EXPECT_EQ (bar.getLevel(), effect < 0 ? 2 : 3) << where;

            const int menus = panel.menuCloses;
            // Even effects go back by reset, odd ones by a click on the body. In C++ -1 % 2 is -1,
            // which is nonzero, so the section-only case takes the mouse path.
            if (effect % 2 == 0)
                body.resetSections();
            else
            {
                // A synthesized single click whose event component and originator are both the
                // body itself, at its origin.
                body.mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f,
                                                  0.0f, 0.0f, &body, &body, juce::Time(), {}, juce::Time(), 1, false));
                EXPECT_GT (panel.windowFocuses, 0) << "the main window holds the keys: " << where;
            }
            // Either way back must close the open menus.
            EXPECT_GT (panel.menuCloses, menus) << where;
            expectAtFirstLevel (where);
        }
}

TEST_F (BodyNavigationTest, ARequestOutsideTheSectionOpensItsEditedEffectAndNeverALockPosition)
{
    // The last request (SPIRAL DOWN, 8) is no Release effect: Release opens the one it edited last.
    body.selectSectionEffect (2, ReleaseEffect::backSpin);
    body.selectSectionEffect (1, SceneEffect::spiralDown);
    body.selectSectionEffect (2, -1);
    expectAtThirdLevel (PanelSection::release, ReleaseEffect::backSpin, "Release -1");
    // The requested effect is rewritten to the one actually opened, not left at 8.
    EXPECT_EQ (body.getRequestedEffect(), ReleaseEffect::backSpin);

    // After a Scene request, -1 for Scene opens that requested effect.
    body.selectSectionEffect (1, SceneEffect::spiralDown);
    body.selectSectionEffect (1, -1);
    expectAtThirdLevel (PanelSection::scene, SceneEffect::spiralDown, "Scene -1");

    // The lock positions are places of the key walk, not effects.
    body.setCurrentEffect (PanelSection::isolate, IsolateSection::lockPosition);
    body.selectSectionEffect (0, IsolateSection::lockPosition);
    expectAtThirdLevel (PanelSection::isolate, 0, "Isolate lock");
    EXPECT_TRUE (body.getIsolate().isolatePanelEffectButtons[0]->getToggleState());
    EXPECT_TRUE (body.getIsolate().isolatePanel->isExpanded());
    EXPECT_TRUE (body.getIsolate().isolateButton->isDimmed());

    // A breadcrumb effect step left from a preview names no effect: the last request opens again.
    bar.getStep (LineBrowser::effectStep).setButtonText ("BANK9");
    // The step text names no effect, so the click falls back to the last request, isolate effect
    // 0.
    click (bar.getStep (LineBrowser::effectStep));
    expectAtThirdLevel (PanelSection::isolate, 0, "step 3");
    // Clicking lower steps walks up one level each: the section step goes to level 2, the model
    // step to level 1.
    click (bar.getStep (LineBrowser::sectionStep));
    expectAtSecondLevel (PanelSection::isolate, "step 2");
    click (bar.getStep (LineBrowser::modelStep));
    expectAtFirstLevel ("step 1");
}

TEST_F (BodyNavigationTest, EitherIsolateLockSetsBothAndCommitsOnceAlsoByReturn)
{
    auto& isolate = body.getIsolate();
    // Each flip must change the stored lock, set both lock buttons to match it, and cause exactly
    // one commit and one browser placement. The pump lets posted clicks land before the counts are
    // read.
    const auto expectLockFlip = [&] (const std::function<void()>& flip, const char* how)
    {
        const int before = doc.isolateLock, commits = panel.commits, placements = panel.browserPlacements;
        flip();
        pump (20);
        EXPECT_NE (doc.isolateLock, before) << how;
        EXPECT_EQ (isolate.isolateLockButton->getToggleState(), doc.isolateLock != 0) << how;
        EXPECT_EQ (isolate.isolatePanelLockButton->getToggleState(), doc.isolateLock != 0) << how;
        EXPECT_EQ (panel.commits - commits, 1) << how;
        EXPECT_EQ (panel.browserPlacements - placements, 1) << how;
    };

    // The four flips run in a row, so the stored lock alternates between on and off. The overlay
    // lock is tried only after an isolate effect has opened the overlay.
    body.showSection (0);
    expectLockFlip ([&] { isolate.isolateLockButton->triggerClick(); }, "section lock");
    expectLockFlip ([&] { isolate.isolateLockButton->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)); }, "Return on it");
    expectLockFlip ([&] { body.toggleLock (PanelSection::isolate); }, "Return on the lock position");
    body.selectSectionEffect (0, 2);
    expectLockFlip ([&] { isolate.isolatePanelLockButton->triggerClick(); }, "overlay lock");
}

TEST_F (BodyNavigationTest, TheBpfEchoSelectorRebindsTheModeRowAndCommitsOnce)
{
    auto& scene = body.getScene();
    // Word 9 of the BPF ECHO record holds the selector. Value 0 binds the second sub combo to word
    // 10 with 5 items, and value 1 binds it to word 11 with 3 items. The two switches mirror the
    // selector.
    const auto choose = [&] (juce::Button& toggle, int selector, int valueIndex, int items)
    {
        const auto before = std::make_unique<DeviceSettings> (doc);
        const int commits = panel.commits;
        click (toggle);
        EXPECT_EQ (doc.scene[SceneEffect::bpfEcho][9], selector);
        EXPECT_EQ (scene.sceneSub2Combo->getValuePointer(), &doc.scene[SceneEffect::bpfEcho][valueIndex]);
        EXPECT_EQ (scene.sceneSub2Combo->getNumItems(), items);
        EXPECT_EQ (scene.sceneModulationButton->getToggleState(), selector == 0);
        EXPECT_EQ (scene.sceneResonanceButton->getToggleState(), selector != 0);
        // At most one word may differ; none differs if the selector already held the chosen value.
        EXPECT_LE (differingWords (*before, doc).size(), 1u) << "only the selector changes";
        EXPECT_EQ (panel.commits - commits, 1);
    };

    body.selectSectionEffect (1, SceneEffect::bpfEcho);
    // Resonance, modulation, then resonance again checks both directions and a switch back.
    choose (*scene.sceneResonanceButton, 1, 11, 3);
    choose (*scene.sceneModulationButton, 0, 10, 5);
    choose (*scene.sceneResonanceButton, 1, 11, 3);

    // Back at the section with HPF ECHO shown, the switches belong to HPF ECHO's record.
    click (*scene.editCloseButton);
    body.showSceneEffectControls (SceneEffect::hpfEcho);
    const int bpfSelector = doc.scene[SceneEffect::bpfEcho][9];
    // Writing HPF ECHO's selector straight into the data and syncing lastSent makes this edit
    // count as already sent.
    doc.scene[SceneEffect::hpfEcho][9] = 1;
    *panel.lastSent = doc;
    click (*scene.sceneModulationButton);
    // The switch acts only on HPF ECHO's word 9; BPF ECHO's selector keeps its value.
    EXPECT_EQ (doc.scene[SceneEffect::hpfEcho][9], 0);
    EXPECT_EQ (doc.scene[SceneEffect::bpfEcho][9], bpfSelector);
}

TEST_F (BodyNavigationTest, HoveringPreviewsWithoutCommittingAndStopsOnceAnEffectIsOpen)
{
    auto& scene = body.getScene();
    body.showSection (1);
    const auto before = std::make_unique<DeviceSettings> (doc);
    const int commits = panel.commits;

    // Hover is driven through the button state. Each hovered key previews its name on the effect
    // step, highlighted, and rebinds the read-outs to its record. Going back to normal hides the
    // step again.
    for (int e : { SceneEffect::noise, SceneEffect::reverbDown })
    {
        auto& key = *scene.sceneEffectButtons[(size_t) e];
        key.setState (juce::Button::buttonOver);
        EXPECT_EQ (step (LineBrowser::effectStep), PanelNames::oneLineEffectName (1, e));
        EXPECT_TRUE (bar.getStep (LineBrowser::effectStep).isHighlighted());
        EXPECT_EQ (bar.getLevel(), 2) << "a preview is no level";
        EXPECT_EQ (scene.sceneCenterLabel->getValuePointer(), &doc.scene[e][1]);

        key.setState (juce::Button::buttonNormal);
        EXPECT_EQ (step (LineBrowser::effectStep), "-");
    }

    // Previewing changed no data word and committed nothing.
    EXPECT_TRUE (differingWords (*before, doc).empty());
    EXPECT_EQ (panel.commits, commits);

    // With an effect open, its step is pinned: hovering another key changes neither step nor read-outs.
    body.selectSectionEffect (1, SceneEffect::echo);
    // With ECHO open, the hovered key leaves both the step text and the combo's binding on ECHO.
    scene.sceneEffectButtons[SceneEffect::noise]->setState (juce::Button::buttonOver);
    EXPECT_EQ (step (LineBrowser::effectStep), "ECHO");
    EXPECT_EQ (scene.sceneCenterCombo->getValuePointer(), &doc.scene[SceneEffect::echo][1]);
}

TEST_F (BodyNavigationTest, ASectionReachedStraightFromAnotherIsPreviewedOnceTheOtherHasFaded)
{
    auto& scene = *body.getScene().sceneButton;
    auto& release = *body.getRelease().releaseButton;
    scene.setState (juce::Button::buttonOver);
    EXPECT_EQ (step (LineBrowser::sectionStep), "SCENE FX");

    // The mouse leaves SCENE FX straight into RELEASE FX: RELEASE FX waits for SCENE FX to fade out.
    scene.setState (juce::Button::buttonNormal);
    release.setState (juce::Button::buttonOver);
    // RELEASE FX expands only after SCENE FX has faded. The pump waits at most 3000, and the
    // assertion stops the test if the expansion never comes.
    ASSERT_TRUE (pumpUntil ([&] { return release.isExpanded(); }, 3000));
    EXPECT_EQ (step (LineBrowser::sectionStep), "RELEASE FX");
    EXPECT_TRUE (bar.getStep (LineBrowser::sectionStep).isHighlighted());
    EXPECT_EQ (bar.getLevel(), 1) << "a preview is no level";
}

TEST_F (BodyNavigationTest, TheSectionStepResetsThePanelBeforeAnySectionWasOpen)
{
    // The sampler window may show its own path while the panel has never opened a section.
    bar.showLinePathSection ("X-PAD FX", false);
    const int menus = panel.menuCloses;
    // Clicking that step must still close menus and leave every section and overlay at level 1.
    click (bar.getStep (LineBrowser::sectionStep));
    EXPECT_GT (panel.menuCloses, menus);
    expectAtFirstLevel ("section step, no section yet");
}

TEST_F (BodyNavigationTest, AtALockPositionTheRefreshBindsTheEffectTheSectionShows)
{
    // An effect edited, another one under the mouse, then the key walk onto the lock: the section
    // still shows the effect under the mouse, and a refresh binds that one, not the edited one.
    const auto walkOntoLock = [&] (PanelSection s, juce::Button& hovered, int lock)
    {
        body.showSection ((int) s);
        hovered.setState (juce::Button::buttonOver);
        hovered.setState (juce::Button::buttonNormal);
        body.setCurrentEffect (s, lock);
        s == PanelSection::isolate ? body.selectIsolateEffect (lock) : body.showSceneEffectControls (lock);
        body.refreshFromData();
    };

    auto& isolate = body.getIsolate();
    body.selectSectionEffect (0, IsolateEffect::isolator);
    walkOntoLock (PanelSection::isolate, *isolate.isolateEffectButtons[IsolateEffect::gateDrive], IsolateSection::lockPosition);
    // The isolate read-out follows GATE/DRIVE, the effect that was hovered, not the ISOLATOR
    // effect opened earlier; its kind and name label match it.
    EXPECT_EQ (isolate.isolateValueLabels[0]->getValuePointer(), &doc.isolate[IsolateEffect::gateDrive][1]);
    EXPECT_EQ (toInt (isolate.isolateValueLabels[0]->getKind()), 25);
    EXPECT_EQ (isolate.isolateNameLabel->getText(), "GATE/DRIVE");

    auto& scene = body.getScene();
    body.selectSectionEffect (1, SceneEffect::bpfEcho);
    walkOntoLock (PanelSection::scene, *scene.sceneEffectButtons[SceneEffect::reverbUp], SceneSection::lockPosition);
    // The same holds for Scene: the read-out follows REVERB UP, not the BPF ECHO that was opened.
    EXPECT_EQ (scene.sceneCenterLabel->getValuePointer(), &doc.scene[SceneEffect::reverbUp][1]);
    EXPECT_EQ (toInt (scene.sceneCenterLabel->getKind()), 22);
}

TEST_F (BodyNavigationTest, APositionTargetChosenByKeyLosesItsLightOnBackFromTheBeatsAndWhenXPadOpensAgain)
{
    auto& xpad = body.getXPad();
    auto& targets = xpad.padDropTargets;
    body.selectSectionEffect (3, XPadEffect::xpad);

    // Activating a drop target by key lights it as if something were dragged over it.
    body.activateFocused (targets[2]);
    ASSERT_TRUE (targets[2]->isDragOver());
    // Going back from beat button 5 clears that light.
    body.navigateBack (xpad.beatButtons[5]);
    EXPECT_FALSE (targets[2]->isDragOver());

    body.activateFocused (targets[3]);
    ASSERT_TRUE (targets[3]->isDragOver());
    // Closing the pad overlay and opening X-PAD again leaves none of the drop targets lit.
    click (*xpad.padCloseButton);
    clickKey (*xpad.xpadEffectButtons[XPadEffect::xpad]);
    for (auto* t : targets)
        EXPECT_FALSE (t->isDragOver());
}
