// Every effect of every section opened as a click on its key opens it, then closed with the section's
// close key: what the effect's edit view and its section's view show, hide and bind, against tables
// typed from the unit's documentation. A value is an index into the effect's own record; a kind is a
// row of the value-label table.

#include "PanelTestSupport.h"

#include "MessagePump.h"
#include "core/ParameterTables.h"
#include "editor/LineBrowser.h"
#include "editor/bindings/PanelNames.h"
#include "widgets/AnimComponent.h"
#include "widgets/CloseButton.h"
#include "widgets/ComboLabel.h"
#include "widgets/CustomMaskedImageComponent.h"
#include "widgets/CustomSlider.h"
#include "widgets/DropTargetImage.h"
#include "widgets/IsolateMenuButton.h"
#include "widgets/LockButton.h"
#include "widgets/PopupSlider.h"
#include "widgets/ReleaseMenuButton.h"
#include "widgets/SceneMenuButton.h"
#include "widgets/ToggleImageButton.h"
#include "widgets/ValueCombo.h"
#include "widgets/ValueLabel.h"
#include "widgets/XPadMenuButton.h"
#include "widgets/XPadPad.h"
#include "widgets/XPadTab.h"

using namespace paneltest;
using Cat = DocumentCategory;
using R = juce::Rectangle<int>;

namespace
{
/** A control in one view: shown with a kind and a value of the effect's record, or hidden. A combo
    box may show the value through another kind than its read-out (comboKind). */
struct Use
{
    // A kind of -1 marks a hidden control. A comboKind of -1 means the combo box uses the same
    // kind as its read-out.
    int kind = -1, value = 0, comboKind = -1;
    bool shown() const noexcept { return kind != -1; }
};
const Use off;
// Kind -2 is a placeholder that expect resolves from value 9 of the Scene effect: nonzero gives
// kind 5, value 11; zero gives kind 4, value 10.
const Use bySelector { -2, 0 };     // MODULATION: kind 4, value 10; RESONANCE: kind 5, value 11

/** The point 2 px inside the knob's circle at an angle in turns of pi, clockwise from 12 o'clock. */
juce::Point<float> onScale (float turnsOfPi)
{
    // The centre is at (49, 53) with a radius of 46.5, and y falls as the cosine grows, so the
    // angle runs clockwise. For example, 0 turns gives (49, 6.5) at the top, and 0.5 turns gives
    // (95.5, 53) at the right.
    const auto a = turnsOfPi * juce::MathConstants<float>::pi;
    return { 49.0f + 46.5f * std::sin (a), 53.0f - 46.5f * std::cos (a) };
}

struct EffectViews : ::testing::Test
{
    TestPanel panel;
    Body& body = panel.body;
    DeviceSettings& doc = *panel.current;
    LineBrowser bar;

    // The markers plus fixed selectors put two effects on each switch setting, so both outcomes of
    // bySelector are exercised. The line browser is wired to the body so the tests can read the
    // breadcrumb level after each close key.
    EffectViews()
    {
        fillMarkers (doc, 5);
        doc.scene[0][9] = doc.scene[6][9] = 0;        // BPF and LPF ECHO on MODULATION,
        doc.scene[2][9] = doc.scene[5][9] = 1;        // NOISE and HPF ECHO on RESONANCE
        *panel.lastSent = doc;
        bar.setNavigator (&body);
        body.setBreadcrumb (&bar);
        body.refreshFromData();
    }

    // A pointer to the effect's word in the panel's word array, the same address a bound control
    // reports.
    int32_t* word (Cat c, int effect, int index) const  { return panel.words() + wordOf (c, effect, index); }

    /** A click on a key or close key as the panel hears it, then the fades run their course. */
    void click (juce::Button* b)
    {
        // The key goes straight to the body's click handler. The wait then polls until the open
        // section button's fade alpha reaches 1, giving up at 3000.
        body.buttonClicked (b);
        pumpUntil ([this] { auto* open = body.getOpenSectionButton(); return open != nullptr && open->getFadeAlpha() >= 1.0f; }, 3000);
    }

    /** On the screen: it and its parents up to its section (the section included) visible and enabled. */
    static bool shown (const juce::Component* c, const juce::Component& section)
    {
        // The walk climbs from the control to its section. Any hidden or disabled step gives
        // false, and so does reaching the top without meeting the section.
        for (; c != nullptr; c = c->getParentComponent())
        {
            if (! c->isVisible() || ! c->isEnabled())
                return false;
            if (c == &section)
                return true;
        }
        return false;
    }

    // Only direct children with exactly these bounds are returned. Several can share bounds, such
    // as a knob's scale image and its arc, or the two range sliders.
    static std::vector<juce::Component*> at (juce::Component& section, R bounds)
    {
        std::vector<juce::Component*> found;
        for (auto* c : section.getChildren())
            if (c->getBounds() == bounds)
                found.push_back (c);
        return found;
    }

    static juce::Label* labelAt (juce::Component& section, R bounds, const juce::String& text = {})
    {
        for (auto* c : at (section, bounds))
            if (auto* l = dynamic_cast<juce::Label*> (c); l != nullptr && (text.isEmpty() || l->getText() == text))
                return l;
        // ADD_FAILURE does not stop the test. The null result then fails the caller's ASSERT_NE or
        // makes shown return false.
        ADD_FAILURE() << "no label at " << bounds.toString() << " " << text;
        return nullptr;
    }

    /** A read-out (its text) or a combo box (its selection) shown and bound as the table says. */
    template <typename Control>
    void expect (Control* c, Use u, Cat category, int effect, const juce::Component& section, const juce::String& where)
    {
        ASSERT_NE (c, nullptr) << where;
        constexpr bool isCombo = std::is_same_v<Control, ValueCombo>;
        // Only Scene uses bySelector, so the selector is always read from the Scene record, here
        // effect's value 9.
        if (u.kind == bySelector.kind)
            u = doc.scene[effect][9] != 0 ? Use { 5, 11 } : Use { 4, 10 };
        const int kind = isCombo && u.comboKind >= 0 ? u.comboKind : u.kind;
        const auto* value = panel.words() + wordOf (category, effect, u.value);

        EXPECT_EQ (shown (c, section), u.shown()) << where;
        // A hidden control is checked only for being hidden. Its binding and text are left
        // unchecked.
        if (! u.shown())
            return;
        EXPECT_EQ (c->getValuePointer(), value) << where;
        EXPECT_EQ (toInt (c->getKind()), kind) << where;
        // A combo box's selected id is its value plus one, so a value of 0 shows as id 1.
        if constexpr (isCombo)
            EXPECT_EQ (c->getSelectedId(), *value + 1) << where;
        else
            EXPECT_EQ (c->getText(), ParameterTables::valueLabelText (kind, *value)) << where;
    }

    /** An Isolate knob's lit arc runs from the lower value (kind 17: "-6dB" at the top of the scale)
        to the upper one (kind 29: "0dB" at the bottom), four labels a kind. */
    static void expectArc (const CustomMaskedImageComponent& arc, int lower, int upper, const juce::String& where)
    {
        // The arc starts at 1.25 + 0.25 × (3 − lower) turns of pi, so lower 3 gives 1.25 and lower
        // 0 gives 2.0. The end is (2 + 0.25 × upper) × 3.14 ÷ pi, so upper 0 gives about 1.999.
        // Points 0.04 turns inside each end must be lit, and points 0.04 turns outside must not
        // be.
        const float from = 1.25f + 0.25f * (float) (3 - lower);
        const float to = (2.0f + 0.25f * (float) upper) * 3.14f / juce::MathConstants<float>::pi;
        EXPECT_TRUE (arc.getReverseArcMask().contains (onScale (from + 0.04f))) << where;
        EXPECT_FALSE (arc.getReverseArcMask().contains (onScale (from - 0.04f))) << where;
        EXPECT_TRUE (arc.getPlainArcMask().contains (onScale (to - 0.04f))) << where;
        EXPECT_FALSE (arc.getPlainArcMask().contains (onScale (to + 0.04f))) << where;
    }
};
} // namespace

TEST_F (EffectViews, Isolate)
{
    auto& isolate = body.getIsolate();
    auto& overview = *isolate.isolateButton;
    auto& overlay = *isolate.isolatePanel;

    // Kinds of values 1..6 (the bands' lower and upper ends) in the read-outs and in the combo boxes,
    // whether the effect has the frequencies (values 7 and 8), whether its knobs show scale and arcs.
    struct Column { const char* name; int readout[6], combo[6]; bool frequencies, arcs; };
    // For each band value 1 to 6, the kind used by the read-out and by the combo box. They differ
    // only in value 1 of CUT/ADD and in every value of GATE/DRIVE.
    const Column table[] { { "ISOLATOR",   { 17, 29, 17, 29, 17, 29 }, { 17, 29, 17, 29, 17, 29 }, true, true },
                           { "CUT/ADD",    { 25, 16, 15, 16, 15, 16 }, { 2, 16, 15, 16, 15, 16 },  false, false },
                           { "TRANS/ROLL", { 16, 16, 16, 16, 16, 16 }, { 16, 16, 16, 16, 16, 16 }, true, false },
                           { "GATE/DRIVE", { 25, 25, 25, 25, 25, 25 }, { 2, 2, 2, 2, 2, 2 },       false, false } };

    // Where each view keeps the six band values, the two frequencies and the "FREQUENCY" caption.
    std::array<R, 8> readoutAt { R { 223, 203, 63, 14 }, R { 349, 203, 63, 14 } }, comboAt { R { 217, 229, 91, 21 }, R { 345, 229, 91, 21 } };
    // Indices 0 and 1 hold the frequency controls. The loop fills indices 2 to 7 with the six band
    // controls in a row.
    const int readoutX[] { 136, 199, 264, 327, 392, 455 }, comboX[] { 132, 195, 260, 323, 388, 451 };
    for (size_t n = 0; n < 6; ++n)
    {
        readoutAt[n + 2] = { readoutX[n], 169, 43, 15 };
        comboAt[n + 2] = { comboX[n], 166, 51, 32 };
    }
    // The section's scale image, as built, is kept to tell which knobs carry the scale later on.
    const auto scale = dynamic_cast<juce::ImageComponent*> (at (overview, { 140, 80, 97, 88 })[0])->getImage();   // as built: ISOLATOR's

    const auto expectView = [&] (auto* controlType, juce::Component& view, const std::array<R, 8>& controlAt, R captionAt,
                                 const Column& col, int e, const juce::String& where)
    {
        using Control = std::remove_pointer_t<decltype (controlType)>;
        // The Control type is carried in a typed null pointer, which picks both the control class
        // and the column's kind array.
        const auto* kinds = std::is_same_v<Control, ValueCombo> ? col.combo : col.readout;
        for (int n = 0; n < 8; ++n)
            expect (find<Control> (view, controlAt[(size_t) n]), n < 2 ? (col.frequencies ? Use { 3, 7 + n } : off) : Use { kinds[n - 2], n - 1 },
                    Cat::isolate, e, view, where);
        EXPECT_EQ (shown (labelAt (view, captionAt, "FREQUENCY"), view), col.frequencies) << where;
        EXPECT_EQ (labelAt (view, { 31, 120, 101, 15 })->getText(), col.name) << where;

        // ISOLATOR's knobs carry a scale and lit arcs, which agree with the values from the start.
        for (int i = 0; i < 3; ++i)
        {
            const auto knob = at (view, { 140 + 128 * i, 80, 97, 88 });
            // Each knob spot holds exactly two children: the scale image first, then the arc.
            ASSERT_EQ (knob.size(), 2u);
            auto* arc = dynamic_cast<CustomMaskedImageComponent*> (knob[1]);
            ASSERT_NE (arc, nullptr);
            EXPECT_EQ (dynamic_cast<juce::ImageComponent*> (knob[0])->getImage() == scale, col.arcs) << where;
            EXPECT_EQ (shown (arc, view), col.arcs) << where;
            if (col.arcs)
                expectArc (*arc, doc.isolate[e][1 + 2 * i], doc.isolate[e][2 + 2 * i], where + " arc " + juce::String (i));
        }
    };

    // The section is opened once. Each pass then clicks an effect key and ends on the close key,
    // which returns the panel to the section view.
    body.buttonClicked (&overview);
    for (int e = 0; e < 4; ++e)
    {
        const auto& col = table[e];
        click (isolate.isolateEffectButtons[(size_t) e]);
        expectView ((ValueCombo*) nullptr, overlay, comboAt, { 38, 232, 112, 15 }, col, e, juce::String (col.name) + " edit view");
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ (isolate.isolatePanelEffectButtons[(size_t) k]->getToggleState(), k == e) << col.name;

        // An edit on the overlay, then its close key: the section's view of the effect, current.
        auto* first = find<ValueCombo> (overlay, comboAt[2]);
        // The first band is edited and the edit confirmed in the document before closing, so the
        // section view checks below run against an edited value.
        const int edited = (doc.isolate[e][1] + 1) % first->getNumItems();
        first->setSelectedItemIndex (edited, juce::sendNotificationSync);
        ASSERT_EQ (doc.isolate[e][1], edited);
        click (isolate.panelCloseButton);
        // After the close key, the breadcrumb is back at level 2.
        EXPECT_EQ (bar.getLevel(), 2) << col.name;
        expectView ((ComboLabel*) nullptr, overview, readoutAt, { 38, 202, 112, 15 }, col, e, juce::String (col.name) + " section view");
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ (isolate.isolateEffectButtons[(size_t) k]->isLit(), k == e) << col.name;
        EXPECT_FALSE (isolate.isolateLockButton->isLit()) << col.name;
    }
}

TEST_F (EffectViews, Scene)
{
    auto& scene = body.getScene();
    auto& s = *scene.sceneButton;

    // Captions 1, 2, 4 and 5 ("" for caption 2: hidden; captions 1, 3, 4, 5 always show), the knob
    // scale (Scene image 1..4), the range slider (1 frequency, 2 level, 0 none) with its end captions,
    // whether MODULATION/RESONANCE show, and read-outs 1..7 (centre, Sub1, Sub2, echo times 1..4) with
    // the combo boxes 1..7 of the same rows.
    struct Column { std::vector<int> effects; const char* captions[4]; int image, range; bool switches; Use rows[7]; };
    // The four echo times use kind 0 on values 2 to 5.
    const Use t1 { 0, 2 }, t2 { 0, 3 }, t3 { 0, 4 }, t4 { 0, 5 };
    // The effects in each column share one layout. In the REVERB column, Sub2's read-out uses kind
    // 11 while its combo box uses kind 24, both on value 12.
    const Column table[] {
        { { 0, 5, 6 }, { "FILTER\nTYPE", "TYPE", "ECHO TIME", "MODE-SELECT" }, 1, 1, true, { { 1, 1 }, { 2, 6 }, bySelector, t1, t2, t3, t4 } },
        { { 1 }, { "FEEDBACK", "", "ECHO TIME", "FILTER RANGE" }, 1, 0, false,
          { { 19, 1 }, off, { 1, 12 }, { 18, 2 }, { 18, 3 }, { 18, 4 }, { 18, 5 } } },
        { { 2 }, { "NOISE\nSOUND", "", "NOISE GAIN", "MODE-SELECT" }, 2, 2, true, { { 2, 1 }, off, bySelector, off, off, off, off } },
        { { 3, 8 }, { "SPIRAL\nTYPE", "", "ECHO TIME", "PITCH TYPE" }, 1, 0, false, { { 2, 1 }, off, { 21, 12 }, t1, t2, t3, t4 } },
        { { 4, 9 }, { "ROOM\nSIZE", "MAX", "REVERB TIME", "FILTER" }, 4, 0, false, { { 22, 1 }, { 9, 2 }, { 11, 12, 24 }, off, off, off, off } },
        { { 7 }, { "DEPTH", "FEEDBACK", "ECHO TIME", "MODULATION" }, 1, 0, false, { { 2, 1 }, { 2, 6 }, { 4, 10 }, t1, t2, t3, t4 } } };

    const R readoutAt[] { { 339, 213, 72, 15 }, { 114, 455, 86, 15 }, { 348, 455, 86, 15 }, { 61, 427, 60, 15 },
                          { 61, 379, 60, 15 }, { 191, 379, 60, 15 }, { 191, 427, 60, 15 } };
    const R comboAt[] { { 333, 207, 100, 21 }, { 108, 452, 114, 21 }, { 342, 452, 114, 21 }, { 69, 425, 58, 21 },
                        { 69, 376, 58, 21 }, { 185, 376, 58, 21 }, { 185, 425, 58, 21 } };
    const R captionAt[] { { 339, 174, 72, 26 }, { 32, 458, 72, 11 }, { 303, 458, 35, 11 }, { 70, 348, 172, 14 }, { 306, 348, 172, 14 } };
    // Four scale images share the knob place. Each column shows exactly the one its image number
    // names.
    const auto images = at (s, { 121, 380, 68, 68 });
    ASSERT_EQ (images.size(), 4u);

    // The range sliders by kind (both lie at the same place), each with its end captions.
    CustomSlider* ranges[2] {};
    // The slider's width decides its slot: the narrow one goes to slot 0 (range 1, frequency), the
    // wide one to slot 1 (range 2, level).
    for (auto* c : at (s, { 32, 476, 248, 28 }))
        if (auto* r = dynamic_cast<CustomSlider*> (c))
            ranges[r->isWide() ? 1 : 0] = r;
    ASSERT_TRUE (ranges[0] != nullptr && ranges[1] != nullptr);
    const std::vector<juce::Label*> rangeCaptions[2] {
        { labelAt (s, { 32, 486, 34, 13 }, "0Hz"), labelAt (s, { 244, 487, 64, 12 }, "24,000Hz") },
        { labelAt (s, { 121, 460, 28, 11 }, "MIN"), labelAt (s, { 162, 460, 28, 11 }, "MAX"),
          labelAt (s, { 32, 486, 34, 13 }, juce::String::fromUTF8 ("-\xe2\x88\x9e" "dB")), labelAt (s, { 244, 487, 64, 12 }, "+9dB") } };
    auto* modulation = find<ToggleImageButton> (s, { 289, 365, 108, 34 });
    auto* resonance = find<ToggleImageButton> (s, { 385, 365, 108, 34 });

    const auto expectSlidersAndSwitches = [&] (const Column& col, int e, const juce::String& where)
    {
        for (int r = 0; r < 2; ++r)
        {
            EXPECT_EQ (shown (ranges[r], s), col.range == r + 1) << where;
            if (col.range != r + 1)
                continue;
            // Values 7 and 8; the wide slider's maximum thumb stands at (value + 4) mod 8.
            EXPECT_EQ ((int) ranges[r]->getMinThumb().getValue(), doc.scene[e][7]) << where;
            // For example, a stored level maximum of 5 puts the wide slider's thumb at (5 + 4) mod
            // 8 = 1.
            EXPECT_EQ ((int) ranges[r]->getMaxThumb().getValue(), r == 0 ? doc.scene[e][8] : (doc.scene[e][8] + 4) % 8) << where;
        }
        EXPECT_EQ (shown (modulation, s), col.switches) << where;
        EXPECT_EQ (shown (resonance, s), col.switches) << where;
        if (col.switches)
        {
            // Exactly one switch is lit: MODULATION when value 9 is 0, RESONANCE otherwise.
            EXPECT_EQ (modulation->isLit(), doc.scene[e][9] == 0) << where;
            EXPECT_EQ (resonance->isLit(), doc.scene[e][9] != 0) << where;
        }
    };

    body.buttonClicked (&s);
    for (const auto& col : table)
        for (int e : col.effects)
        {
            auto where = PanelNames::oneLineEffectName (1, e) + " edit view";
            click (scene.sceneEffectButtons[(size_t) e]);
            for (int n = 0; n < 7; ++n)
                expect (find<ValueCombo> (s, comboAt[n]), col.rows[n], Cat::scene, e, s, where);
            // The edit view hides the read-out view and shows its own close key.
            EXPECT_FALSE (shown (scene.sceneLabelView, s)) << where;
            EXPECT_TRUE (shown (scene.editCloseButton, s)) << where;
            expectSlidersAndSwitches (col, e, where);

            click (scene.editCloseButton);
            where = PanelNames::oneLineEffectName (1, e) + " section view";
            EXPECT_EQ (bar.getLevel(), 2) << where;
            for (int n = 0; n < 7; ++n)
                expect (find<ComboLabel> (*scene.sceneLabelView, readoutAt[n]), col.rows[n], Cat::scene, e, s, where);
            for (int n = 0; n < 2; ++n)
                expect (find<ComboLabel> (s, { n == 0 ? 66 : 197, 458, n == 0 ? 49 : 64, 14 }),
                               col.range == 2 ? Use { 7 + n, 7 + n } : off, Cat::scene, e, s, where);

            for (int c = 0; c < 5; ++c)
            {
                auto* caption = labelAt (s, captionAt[c]);
                // The third caption place always reads "TYPE". The others map to the column's four
                // captions, so c = 4 reads captions[3]. An empty caption must be hidden.
                const char* text = c == 2 ? "TYPE" : col.captions[c < 2 ? c : c - 1];
                EXPECT_EQ (shown (caption, s), *text != 0) << where << " caption " << c + 1;
                if (*text != 0)
                {
                    EXPECT_EQ (caption->getText(), text) << where << " caption " << c + 1;
                }
            }
            for (int r = 0; r < 2; ++r)
                for (auto* caption : rangeCaptions[r])
                    EXPECT_EQ (shown (caption, s), col.range == r + 1) << where << " " << caption->getText();
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ (shown (images[(size_t) i], s), col.image == i + 1) << where << " image " << i + 1;
            expectSlidersAndSwitches (col, e, where);

            // Only the key of the effect just closed stays lit among the ten Scene keys.
            for (int k = 0; k < 10; ++k)
                EXPECT_EQ (scene.sceneEffectButtons[(size_t) k]->isLit(), k == e) << where;
        }
}

TEST_F (EffectViews, Release)
{
    auto& release = body.getRelease();
    auto& s = *release.releaseButton;

    // Isolate, X-PAD and Scene routing (values 5, 7, 6), feedback (value 4, ECHO only), release times 1..3.
    const Use table[3][7] { { { 6, 5 }, { 6, 7 }, { 6, 6 }, off, { 26, 1 }, { 26, 2 }, { 26, 3 } },
                            { { 6, 5 }, { 6, 7 }, { 6, 6 }, { 19, 4 }, { 18, 1 }, { 23, 2 }, { 23, 3 } },
                            { { 6, 5 }, { 6, 7 }, { 6, 6 }, off, { 27, 1 }, { 27, 2 }, { 27, 3 } } };
    const R readoutAt[] { { 73, 175, 72, 15 }, { 73, 288, 72, 15 }, { 272, 175, 72, 15 }, { 401, 114, 72, 15 },
                          { 515, 217, 32, 15 }, { 515, 259, 32, 15 }, { 515, 301, 32, 15 } };
    const R comboAt[] { { 67, 172, 100, 21 }, { 67, 285, 100, 21 }, { 266, 172, 100, 21 }, { 395, 111, 100, 21 },
                        { 509, 214, 60, 21 }, { 509, 256, 60, 21 }, { 509, 298, 60, 21 } };

    body.buttonClicked (&s);
    for (int e = 0; e < 3; ++e)
    {
        auto where = PanelNames::oneLineEffectName (2, e) + " edit view";
        click (release.releaseEffectButtons[(size_t) e]);
        for (int n = 0; n < 7; ++n)
            expect (find<ValueCombo> (s, comboAt[n]), table[e][n], Cat::release, e, s, where);
        EXPECT_FALSE (shown (release.releaseLabelView, s)) << where;
        EXPECT_TRUE (shown (release.editCloseButton, s)) << where;

        click (release.editCloseButton);
        where = PanelNames::oneLineEffectName (2, e) + " section view";
        for (int n = 0; n < 7; ++n)
            expect (find<ComboLabel> (*release.releaseLabelView, readoutAt[n]), table[e][n], Cat::release, e, s, where);
        // The FEEDBACK caption shows exactly when the feedback row does.
        EXPECT_EQ (shown (labelAt (s, { 401, 95, 72, 12 }, "FEEDBACK"), s), table[e][3].shown()) << where;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ (release.releaseEffectButtons[(size_t) k]->isLit(), k == e) << where;
    }
}

TEST_F (EffectViews, XPad)
{
    auto& xpad = body.getXPad();
    auto& s = *xpad.xpadButton;
    namespace XE = XPadEffect;

    // What each effect's section view shows of the section's parts (everything else hidden).
    enum Part { caption, rollSwitches, tabs, rowCaptions, oscReadouts, pitchReadouts, pitchImages, slots, pad, numParts };
    // These parts are indexed by effect number. Every component of a part not listed for an effect
    // must be hidden in its section view.
    const std::vector<Part> parts[5] { { caption, rollSwitches }, { tabs, rowCaptions, oscReadouts }, { tabs, slots },
                                       { caption, pitchReadouts, pitchImages }, { pad } };
    std::array<std::vector<juce::Component*>, numParts> components {
        std::vector<juce::Component*> { xpad.xpadNameLabel }, { xpad.rollButtons.begin(), xpad.rollButtons.end() },
        { xpad.drumTabs.begin(), xpad.drumTabs.end() }, { xpad.rowCaptions.begin(), xpad.rowCaptions.end() },
        { xpad.oscLabels.begin(), xpad.oscLabels.end() }, { xpad.pitchMinusLabel, xpad.pitchPlusLabel },
        { xpad.pitchKnobImages.begin(), xpad.pitchKnobImages.end() }, { xpad.slotNameLabels.begin(), xpad.slotNameLabels.end() },
        { xpad.xpadPad } };
    // The slots part also covers the slot frames and the bank labels, so these hide and show
    // together with the names.
    components[slots].insert (components[slots].end(), xpad.slotFrames.begin(), xpad.slotFrames.end());
    components[slots].insert (components[slots].end(), xpad.bankLabels.begin(), xpad.bankLabels.end());
    const char* captions[5] { "ROLL TYPE", "", "", "PITCH", "" };
    const char* tabTexts[5][4] { {}, { "KICK", "SNARE", "CLAP", "HI-HAT" }, { "SLOT1", "SLOT2", "SLOT3", "SLOT4" }, {}, {} };
    // Slot 5 holds a path and slot 6 is empty, so the sampler view checks show both a file name
    // and "---".
    setSlotPath (samplerSlot (doc, 5), "/samples/snare_02.wav");
    setSlotPath (samplerSlot (doc, 6), {});

    // GAIN, DECAY, ENVELOPE rows (kinds 12, 13, 14) of KICK, SNARE, CLAP, HI-HAT: OSC's values 4..15.
    const auto expectOsc = [&] (const auto& controls, const juce::String& where)
    {
        // Rows of four: n / 4 picks kind 12, 13 or 14, and the value is 4 + n. For example, n = 5
        // is kind 13, value 9.
        for (int n = 0; n < 12; ++n)
            expect (controls[(size_t) n], Use { 12 + n / 4, 4 + n }, Cat::xpad, XE::osc, s, where);
    };

    const auto expectSectionView = [&] (int e, const juce::String& where)
    {
        for (int p = 0; p < numParts; ++p)
        {
            const bool wanted = std::find (parts[e].begin(), parts[e].end(), static_cast<Part> (p)) != parts[e].end();
            for (auto* c : components[(size_t) p])
                EXPECT_EQ (shown (c, s), wanted) << where << " part " << p;
        }
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ (xpad.xpadEffectButtons[(size_t) k]->isLit(), k == e) << where;
        if (*captions[e] != 0)
        {
            EXPECT_EQ (xpad.xpadNameLabel->getText(), captions[e]) << where;
        }
        // Tab texts are checked only for effects with a tab table, whose first entry is not null.
        for (int t = 0; t < 4 && tabTexts[e][0] != nullptr; ++t)
            EXPECT_EQ (xpad.drumTabs[(size_t) t]->getText(), tabTexts[e][t]) << where;

        switch (e)
        {
            case XE::roll:
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ (xpad.rollButtons[(size_t) i]->isLit(), i == std::min (2, doc.xpad[XE::roll].values[1])) << where;
                break;
            case XE::osc:       expectOsc (xpad.oscLabels, where); break;
            case XE::sampler:
                EXPECT_EQ (xpad.slotNameLabels[5]->getText(), "snare_02.wav") << where;
                EXPECT_EQ (xpad.slotNameLabels[6]->getText(), "---") << where;
                break;
            case XE::pitch:
                EXPECT_EQ (xpad.pitchMinusLabel->getText(), "-" + juce::String (doc.xpad[XE::pitch].values[2] + 1)) << where;
                EXPECT_EQ (xpad.pitchPlusLabel->getText(), "+" + juce::String (doc.xpad[XE::pitch].values[3] + 1)) << where;
                break;
            default:
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ (xpad.xpadPad->getBeatIndex (i), doc.xpad[XE::xpad].values[16 + i]) << where;
                break;
        }
    };

    body.buttonClicked (&s);
    // SAMPLER is left out of the loop. It opens the sampler window instead of an edit view and is
    // checked at the end.
    for (int e : { XE::roll, XE::osc, XE::pitch, XE::xpad })
    {
        auto where = PanelNames::oneLineEffectName (3, e) + " edit view";
        click (xpad.xpadEffectButtons[(size_t) e]);
        // In every edit view, the section view's pitch read-outs and slot names stay hidden.
        EXPECT_FALSE (shown (xpad.pitchMinusLabel, s) || shown (xpad.pitchPlusLabel, s)) << where;
        EXPECT_FALSE (shown (xpad.slotNameLabels[0], s)) << where;
        EXPECT_EQ (shown (xpad.pitchMinusSlider, s) && shown (xpad.pitchPlusSlider, s), e == XE::pitch) << where;
        EXPECT_EQ (shown (xpad.oscCombos[0], s), e == XE::osc) << where;
        EXPECT_EQ (shown (xpad.editCloseButton, s), e != XE::xpad) << where;

        switch (e)
        {
            case XE::roll:
                // Each switch stores its choice, one commit each.
                for (int choice : { 2, 0, 1 })
                {
                    const int commits = panel.commits;
                    xpad.rollButtons[(size_t) choice]->triggerClick();
                    pumpUntil ([&] { return panel.commits > commits; }, 2000);
                    EXPECT_EQ (doc.xpad[XE::roll].values[1], choice);
                    EXPECT_EQ (panel.commits - commits, 1);
                    for (int i = 0; i < 3; ++i)
                        EXPECT_EQ (xpad.rollButtons[(size_t) i]->getToggleState(), i == choice) << choice;
                }
                for (auto* b : xpad.rollButtons)
                    EXPECT_TRUE (b->isInteractive()) << where;
                break;

            case XE::osc:
                expectOsc (xpad.oscCombos, where);
                EXPECT_EQ (xpad.oscCombos[0]->getParentComponent(), &s) << where;
                EXPECT_FALSE (shown (xpad.oscLabels[0], s)) << where;
                break;

            case XE::pitch:
                // The minus slider runs reversed: position 11 - value 2; the plus one at value 3.
                EXPECT_EQ ((int) xpad.pitchMinusSlider->getSlider().getValue(), 11 - doc.xpad[XE::pitch].values[2]) << where;
                EXPECT_EQ ((int) xpad.pitchPlusSlider->getSlider().getValue(), doc.xpad[XE::pitch].values[3]) << where;
                EXPECT_EQ (xpad.pitchMinusSlider->getLabel().getText(), "-" + juce::String (doc.xpad[XE::pitch].values[2] + 1)) << where;
                EXPECT_EQ (xpad.pitchPlusSlider->getLabel().getText(), "+" + juce::String (doc.xpad[XE::pitch].values[3] + 1)) << where;
                break;

            default:
                // The position overlay over the panel, its targets on values 16..20.
                EXPECT_TRUE (xpad.padPanel->isOpen() && xpad.padPanel->isExpanded()) << where;
                for (int k = 0; k < 5; ++k)
                    EXPECT_EQ (xpad.padPanelEffectButtons[(size_t) k]->getToggleState(), k == XE::xpad) << where;
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ (xpad.padDropTargets[(size_t) i]->getValuePointer(), word (Cat::xpad, XE::xpad, 16 + i)) << where;
                for (auto* b : body.getSectionButtons())
                    EXPECT_TRUE (b->isDimmed()) << where;
                break;
        }

        // X-PAD closes with the overlay's own close key, every other effect with the edit view's.
        click (e == XE::xpad ? xpad.padCloseButton : xpad.editCloseButton);
        expectSectionView (e, PanelNames::oneLineEffectName (3, e) + " section view");
    }

    // SAMPLER shows its slot names as the mouse passes over its key, and edits in the sampler window.
    xpad.xpadEffectButtons[XE::sampler]->setState (juce::Button::buttonOver);
    expectSectionView (XE::sampler, "SAMPLER previewed");
    click (xpad.xpadEffectButtons[XE::sampler]);
    EXPECT_EQ (panel.samplerShows, 1);
    EXPECT_TRUE (shown (xpad.slotNameLabels[5], s)) << "SAMPLER edit view";
}
