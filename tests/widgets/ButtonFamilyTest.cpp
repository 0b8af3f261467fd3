/*
 * Google Test checks for the panel's family of menu and image buttons, each placed as a child of
 * an "ISOLATE FX" section button inside a fake panel host that records navigation calls, the
 * current effect and the open section. The fixture builds the host and section for each test, and
 * its add helper parents each control to the section, gives it bounds and keeps ownership. The
 * tests cover how keys are routed to the host, how hit tests light the section's hover, how mouse
 * moves pick the current effect, caption colours read from rendered snapshots, and the bounds
 * check on the X-PAD pad's beat setter.
 */
#include "WidgetTestSupport.h"

#include "JuceTestPrinters.h"
#include "assets/SkinImages.h"
#include "widgets/AnimImageButton.h"
#include "widgets/DraggableButton.h"
#include "widgets/DropTargetImage.h"
#include "widgets/IsolateMenuButton.h"
#include "widgets/LockButton.h"
#include "widgets/ReleaseMenuButton.h"
#include "widgets/SceneMenuButton.h"
#include "widgets/ToggleImageButton.h"
#include "widgets/XPadMenuButton.h"
#include "widgets/XPadPad.h"

#include <gtest/gtest.h>

#include <set>

using namespace widgettest;
using Call = FakePanelHost::Call;

namespace
{
struct FamilyTest : ::testing::Test
{
    FakePanelHost host;
    AnimImageButton section { "ISOLATE FX" };
    // Holds every control that add creates. Each control lives on the heap, so the references add
    // returns stay valid as the vector grows. Members are destroyed in reverse order of
    // declaration, so these controls go before the section and the host.
    std::vector<std::unique_ptr<juce::Component>> owned;

    void SetUp() override
    {
        // Controls added later have the host as an ancestor; the loose button at the end of the
        // first test shows that a button without one takes no navigation keys.
        host.addAndMakeVisible (section);
        section.setBounds (0, 0, 630, 260);
    }

    // Parents the control to the section, sizes it, then moves ownership into owned. It returns
    // the control typed as T so tests can call members specific to that family.
    template <typename T>
    T& add (std::unique_ptr<T> control, juce::Rectangle<int> bounds)
    {
        auto& c = *control;
        section.addAndMakeVisible (c);
        c.setBounds (bounds);
        owned.push_back (std::move (control));
        return c;
    }
};
} // namespace

TEST_F (FamilyTest, EachFamilyRoutesItsKeysToThePanel)
{
    using K = juce::KeyPress;
    const K escape (K::escapeKey), backspace (K::backspaceKey), right (K::rightKey), left (K::leftKey),
            up (K::upKey), down (K::downKey), tab (K::tabKey), enter (K::returnKey);
    using Routes = std::vector<std::pair<K, Call>>;

    // The three tables differ on purpose. Beat buttons send up and down to beatAbove and
    // beatBelow, take Return as activate and ignore Backspace. Drop targets take Backspace but not
    // Escape, and they also activate on Return.
    const Routes buttonRoutes { { escape, Call::back }, { backspace, Call::back }, { right, Call::next },
                                { down, Call::next }, { tab, Call::next }, { left, Call::previous },
                                { up, Call::previous }, { shiftTab, Call::previous } };
    const Routes beatRoutes { { escape, Call::back }, { right, Call::next }, { tab, Call::next },
                              { left, Call::previous }, { shiftTab, Call::previous }, { up, Call::beatAbove },
                              { down, Call::beatBelow }, { enter, Call::activate } };
    const Routes targetRoutes { { backspace, Call::back }, { right, Call::next }, { down, Call::next },
                                { tab, Call::next }, { left, Call::previous }, { up, Call::previous },
                                { shiftTab, Call::previous }, { enter, Call::activate } };

    auto& isolate = add (std::make_unique<IsolateMenuButton> ("ISOLATOR"), { 34, 14, 114, 50 });
    // Pairs each control with the routing table it must follow; several families share
    // buttonRoutes.
    const std::pair<juce::Component*, const Routes*> families[] {
        { &isolate, &buttonRoutes },
        { &add (std::make_unique<SceneMenuButton> ("ECHO"), { 150, 14, 114, 50 }), &buttonRoutes },
        { &add (std::make_unique<ReleaseMenuButton> ("ECHO"), { 270, 14, 108, 34 }), &buttonRoutes },
        { &add (std::make_unique<XPadMenuButton> ("ROLL"), { 380, 14, 68, 34 }), &buttonRoutes },
        { &add (std::make_unique<ToggleImageButton> ("ROLL"), { 34, 100, 108, 34 }), &buttonRoutes },
        { &add (std::make_unique<LockButton>(), { 472, 53, 52, 26 }), &buttonRoutes },
        { &add (std::make_unique<DraggableButton> (&section), { 92, 150, 46, 46 }), &beatRoutes },
        { &add (std::make_unique<DropTargetImage>(), { 182, 200, 40, 40 }), &targetRoutes },
    };

    for (const auto& [control, routes] : families)
    {
        // The dynamic type name goes into each failure message, so a failure names the family that
        // routed wrongly.
        const auto family = typeid (*control).name();

        for (const auto& [key, call] : *routes)
        {
            EXPECT_TRUE (control->keyPressed (key)) << family << " " << key.getTextDescription();
            // Expecting exactly one call for each key only works if taking the navigation empties
            // the host's record between keys.
            const auto calls = host.takeNavigation();
            // ASSERT rather than EXPECT, so the test stops before calls[0] is read from an empty
            // result.
            ASSERT_EQ (calls.size(), 1u) << family << " " << key.getTextDescription();
            // The recorded navigation must name the control itself as its source, not only the
            // kind of call.
            EXPECT_EQ (calls[0], (FakePanelHost::Navigation { call, control })) << family << " " << key.getTextDescription();
        }

        // A plain letter and a Ctrl-modified arrow are not taken and record nothing; a modifier is
        // enough to refuse an otherwise routed key.
        EXPECT_FALSE (control->keyPressed (K ('q'))) << family;
        EXPECT_FALSE (control->keyPressed (K (K::rightKey, juce::ModifierKeys::ctrlModifier, 0))) << family;
        EXPECT_TRUE (host.takeNavigation().empty()) << family;
    }

    // Return on an image button is its own click; without a host the navigation keys are not taken.
    ClickCounter clicks (isolate);
    EXPECT_TRUE (isolate.keyPressed (enter));
    // The click is counted only after pumping, so it is not seen synchronously when the key is
    // pressed.
    pump (30);
    EXPECT_EQ (clicks.clicks, 1);
    EXPECT_TRUE (host.takeNavigation().empty());
    CustomImageButton loose ("loose");
    EXPECT_FALSE (loose.keyPressed (tab));
}

TEST_F (FamilyTest, ButtonsNotInteractivePassTheMouseThroughAndAHitLightsTheSection)
{
    auto& button = add (std::make_unique<IsolateMenuButton> ("CUT/ADD"), { 144, 14, 114, 50 });
    auto face = plain (114, 50, {});
    // Left half opaque white and right half fully transparent, so x 10 lands on artwork and x 80
    // does not.
    face.clear ({ 0, 0, 57, 50 }, juce::Colours::white);
    button.setImages (face, face, face, face);
    button.setHitTestImages ({}, {}, {}, {});

    // A hit on an effect button also sets the section's hover, and a miss clears it again.
    EXPECT_TRUE (button.hitTest (10, 10));
    EXPECT_TRUE (section.isHover());
    EXPECT_FALSE (button.hitTest (80, 10));
    EXPECT_FALSE (section.isHover());
    // A non-interactive button misses even over opaque artwork, so mouse events pass through to
    // whatever lies beneath.
    button.setInteractive (false);
    EXPECT_FALSE (button.hitTest (10, 10));

    // Unlike a plain image button, an effect button with no picture at all misses.
    button.setInteractive (true);
    button.setImages ({}, {}, {}, {});
    EXPECT_FALSE (button.hitTest (10, 10));

    // The lock button hits at (5, 5) with no images set by the test, and it drives the section's
    // hover in the same way.
    auto& lock = add (std::make_unique<LockButton>(), { 472, 53, 52, 26 });
    EXPECT_TRUE (lock.hitTest (5, 5));
    EXPECT_TRUE (section.isHover());
    lock.setInteractive (false);
    EXPECT_FALSE (lock.hitTest (5, 5));
    EXPECT_FALSE (section.isHover());

    auto& toggle = add (std::make_unique<ToggleImageButton> ("ROLL"), { 34, 100, 108, 34 });
    toggle.setInteractive (false);
    EXPECT_FALSE (toggle.hitTest (50, 17));
}

TEST_F (FamilyTest, HoveringAnEffectButtonMakesItTheSectionsCurrentEffect)
{
    // The label is added first, yet buttons[2] still reports index 2, so effect indices count only
    // effect buttons among the section's children.
    add (std::make_unique<juce::Label>(), { 0, 0, 10, 10 });       // other children do not count
    std::vector<IsolateMenuButton*> buttons;
    for (int i = 0; i < 4; ++i)
        buttons.push_back (&add (std::make_unique<IsolateMenuButton> ("effect"), { 34 + 110 * i, 14, 114, 50 }));
    EXPECT_EQ (buttons[2]->getEffectIndex(), 2);

    // The move at the position of the enter event does not count; the next one does.
    buttons[2]->mouseEnter (mouseAt (*buttons[2], { 10, 10 }));
    EXPECT_EQ (section.getState(), juce::Button::buttonOver);
    // Same position as the enter event, so the current effect stays 0.
    buttons[2]->mouseMove (mouseAt (*buttons[2], { 10, 10 }));
    EXPECT_EQ (host.currentEffect[0], 0);
    // A one-pixel change is enough to make the move count. Later moves each use a fresh x (12, 13,
    // 14) so none of them is discarded as a repeat.
    buttons[2]->mouseMove (mouseAt (*buttons[2], { 11, 10 }));
    EXPECT_EQ (host.currentEffect[0], 2);

    // Another section open: nothing; its own section (or its overlay) open: the choice moves.
    host.openSection = PanelSection::scene;
    // While the scene section is open, hovering an isolate button neither picks an effect nor
    // lights the button.
    buttons[1]->mouseMove (mouseAt (*buttons[1], { 12, 10 }));
    EXPECT_EQ (host.currentEffect[0], 2);
    EXPECT_EQ (buttons[1]->getState(), juce::Button::buttonNormal);
    host.openSection = PanelSection::isolate;
    buttons[1]->mouseMove (mouseAt (*buttons[1], { 13, 10 }));
    EXPECT_EQ (host.currentEffect[0], 1);

    // The breadcrumb's effect step pinned: the button lights, the choice stays.
    host.breadcrumbEffectPinned = true;
    // With the breadcrumb pinned, buttons[3] shows buttonOver while entry 0 stays at 1 from the
    // previous move.
    buttons[3]->mouseMove (mouseAt (*buttons[3], { 14, 10 }));
    EXPECT_EQ (buttons[3]->getState(), juce::Button::buttonOver);
    EXPECT_EQ (host.currentEffect[0], 1);

    // Leaving hands the hover back to the section, unless the section is open.
    section.setHover (true);
    buttons[3]->mouseExit (mouseAt (*buttons[3], { 200, 200 }));
    EXPECT_FALSE (section.isHover());
    EXPECT_EQ (section.getState(), juce::Button::buttonNormal);
    // Once the section is open, an effect button leaving keeps the section's hover set.
    section.setOpen (true);
    section.setHover (true);
    buttons[0]->mouseExit (mouseAt (*buttons[0], { 200, 200 }));
    EXPECT_TRUE (section.isHover());
}

TEST (EffectButtonCaptions, ReleaseAndXPadCaptionsTakeTheirColourFromMarkLightStateAndEnabling)
{
    // The Release buttons draw on the skin's toggle pictures: blank here, so the caption alone shows.
    std::vector<std::unique_ptr<SkinImages::ScopedOverride>> blank;
    // The seven toggle-state pictures are replaced with transparent 108x34 images. The overrides
    // are kept in a vector so they stay in force for the whole loop.
    for (int i = 0; i < 7; ++i)
        blank.push_back (std::make_unique<SkinImages::ScopedOverride> (SkinImageSets::toggleButton[static_cast<SkinToggleState> (i)],
                                                                       juce::Image (juce::Image::ARGB, 108, 34, true)));

    struct Case { bool xpad, marked, lit, on, enabled; juce::uint32 caption; };
    const Case cases[] = {
        // Release: amber when marked, lit or not idle, else grey; dark blue when disabled.
        { false, true, false, false, true, 0xfffdc641 },   { false, false, true, false, true, 0xfffdc641 },
        { false, false, false, false, true, 0xff787878 },  { false, true, false, false, false, 0xff2f366b },
        { false, false, false, false, false, 0xff2f366b },
        // X-PAD: marked, dark on the pad's light face; plain, light.
        { true, true, false, false, true, 0xff08080c },    { true, true, true, false, true, 0xff101000 },
        { true, true, false, true, true, 0xff101000 },     { true, true, false, false, false, 0xff303868 },
        { true, false, false, false, true, 0xffc0c0c0 },   { true, false, true, false, true, 0xffd0d000 },
        { true, false, false, true, true, 0xffd0d000 },    { true, false, false, false, false, 0xff303868 },
    };

    for (const auto& c : cases)
    {
        // Both buttons are built fresh for each case, so no state carries over from one case to
        // the next.
        ReleaseMenuButton release ("ECHO");
        XPadMenuButton xpad ("X-PAD");
        release.setMarked (c.marked);
        xpad.setMarked (c.marked);
        // Only the chosen button is then set up and drawn, through the shared Step2MenuButton
        // base.
        Step2MenuButton& button = c.xpad ? static_cast<Step2MenuButton&> (xpad) : release;
        // Wide glyphs give many fully covered pixels to sample.
        button.setButtonText ("WWWWWW");
        button.setSize (108, 34);
        button.setLit (c.lit);
        button.setToggleState (c.on, juce::dontSendNotification);
        button.setEnabled (c.enabled);

        // Inside the glyphs every pixel is the caption's colour.
        const auto image = button.createComponentSnapshot (button.getLocalBounds(), true, 1.0f);
        // Only fully opaque pixels are collected, since anti-aliased glyph edges blend with the
        // transparent background. The set must then hold exactly the one caption colour.
        std::set<juce::uint32> solid;
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 108; ++x)
                if (const auto p = image.getPixelAt (x, y); p.getAlpha() == 255)
                    solid.insert (p.getARGB());

        EXPECT_EQ (solid, std::set<juce::uint32> { c.caption })
            << (c.xpad ? "X-PAD" : "Release") << " marked " << c.marked << " lit " << c.lit << " on " << c.on
            << " enabled " << c.enabled;
    }
}

TEST (XPadPadTest, TheBeatIndexSetterIsBoundsChecked)
{
    XPadPad pad;
    pad.setSize (230, 56);
    // With nothing set, slot 4 reads back 4.
    EXPECT_EQ (pad.getBeatIndex (4), 4);
    // Slot 4 takes 15, while slots 5 and -1 are refused. Reading slot 5 gives -1, so valid slots
    // run from 0 to 4.
    pad.setBeatIndex (4, 15);
    pad.setBeatIndex (5, 3);
    pad.setBeatIndex (-1, 3);
    EXPECT_EQ (pad.getBeatIndex (4), 15);
    EXPECT_EQ (pad.getBeatIndex (5), -1);

    // Beats outside the table draw no text.
    SkinImages::ScopedOverride display (SkinImageId::xpadPadDisplay, plain (230, 56, juce::Colours::black));
    // 16 is stored in every valid slot, just past the 0 to 15 that the pad draws.
    for (int i = 0; i < 5; ++i)
        pad.setBeatIndex (i, 16);
    const auto shot = pad.createComponentSnapshot (pad.getLocalBounds(), true, 1.0f);
    int drawn = 0;
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 230; ++x)
            drawn += shot.getPixelAt (x, y) != juce::Colours::black ? 1 : 0;
    EXPECT_EQ (drawn, 0);
}
