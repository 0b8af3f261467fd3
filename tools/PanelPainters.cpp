// The effect panel: the unit in its three body colours (its body image and its foot), the four
// section artworks and the two overlays with their hit areas, and the Scene dial's ten keys.
// Everything is laid out in panel coordinates by PanelLayout, and the deck is textured by position
// in the panel, so a section artwork lies pixel for pixel on the deck the unit shows under it: what
// it adds is its light and its print. The deck is the same dark face on every body colour, so the
// captions the program writes on it stay readable.
//
// At rest the unit prints what a new user needs to find the sections: each section's title, its
// keys with their legends and the names of its knobs, in light grey; nothing that another
// section's plate or controls come over. A section's artwork shows its plate lit, with the beds,
// windows and seats its controls sit in.

#include "PanelLayout.h"
#include "SkinPainter.h"

#include "core/ParameterTables.h"

#include <cmath>
#include <map>
#include <mutex>

using namespace juce;
using PanelLayout::Section;

namespace
{
//==============================================================================
// Materials.
const Colour deckTop (0xff202327), deckBottom (0xff15171a);
const Colour bedColour (0xff0e0f12);
const Colour windowColour (0xff08090b);
const Colour keyTop (0xff1d1f23), keyBottom (0xff121316);
const Colour legendColour (0xffa9adb5);     // the silk-screen print on the deck
const Colour titleColour (0xffd6d9de);

Colour sectionAccent (Section section)
{
    switch (section)
    {
        case Section::isolate: return SkinPainter::accentColour (Accent::isolate);
        case Section::scene:   return SkinPainter::accentColour (Accent::scene);
        case Section::release: return SkinPainter::accentColour (Accent::release);
        case Section::xpad:    return SkinPainter::accentColour (Accent::xpad);
    }

    return SkinPainter::accentColour (Accent::ui);
}

int category (Section section) noexcept
{
    return (int) section;
}

/** How strongly an artwork is lit in a state: the down face is the one the panel shows while the
    section is up. */
float lightFor (State state) noexcept
{
    return SkinPainter::isDown (state) ? 1.0f : SkinPainter::isOver (state) ? 0.65f : 0.35f;
}

Path moved (Path p, Point<int> origin)
{
    p.applyTransform (AffineTransform::translation ((float) -origin.x, (float) -origin.y));
    return p;
}

//==============================================================================
/** The deck's anodised surface, graded and brushed by panel position, inside a path: the unit and
    every artwork paint the same pixels at the same place. */
void paintDeckSurface (Image& image, Point<int> origin, const Path& area)
{
    Image surface (Image::ARGB, image.getWidth(), image.getHeight(), true, SoftwareImageType());
    {
        Graphics g (surface);
        g.setGradientFill (ColourGradient::vertical (deckTop, (float) (40 - origin.y), deckBottom, (float) (548 - origin.y)));
        g.fillAll();
    }
    SkinPainter::addBrushingAt (surface, surface.getBounds(), origin, 2.0f, 31);

    Graphics g (image);
    g.reduceClipRegion (area);
    g.drawImageAt (surface, 0, 0);
}

/** What the unit and the artworks print for one section, in panel coordinates. The unit prints
    every section at rest (light 0); an artwork prints its own section lit. */
struct Print
{
    Graphics& g;
    Point<int> origin;
    Colour accent;
    float light;

    Rectangle<float> at (float x, float y, float w, float h) const { return Rectangle<float> (x, y, w, h) - origin.toFloat(); }
    Point<float> at (float x, float y) const { return { x - (float) origin.x, y - (float) origin.y }; }
    bool lit() const noexcept { return light > 0.0f; }

    void bed (float x, float y, float w, float h) const
    {
        SkinPainter::drawWell (g, at (x, y, w, h), 6.0f, bedColour);
    }

    /** A key at rest, where a key picture comes to lie when the section is up. */
    void key (Rectangle<float> area, float corner = 5.0f) const
    {
        SkinPainter::drawKey (g, area - origin.toFloat(), corner, keyTop, keyBottom, false);
    }

    /** A legend printed in the skin's face, fitted like the captions the program draws. */
    void legend (const String& text, Rectangle<float> area, float height, Justification j = Justification::centred,
                 Colour colour = legendColour, int lines = 1) const
    {
        g.setColour (colour);
        g.setFont (SkinPainter::printFont (height));
        g.drawFittedText (text, (area - origin.toFloat()).toNearestInt(), j, lines, 0.7f);
    }

    /** A section's name, bright and bold, after its light. */
    void title (const String& text, Point<float> ledCentre, float width) const
    {
        g.setColour (titleColour);
        g.setFont (SkinPainter::printFont (12.0f, true));
        g.drawFittedText (text, at (ledCentre.x + 7.0f, ledCentre.y - 8.0f, width, 16.0f).toNearestInt(),
                          Justification::centredLeft, 1, 0.8f);
    }

    void window (float x, float y, float w, float h) const
    {
        const auto area = at (x, y, w, h);
        SkinPainter::drawWell (g, area, 3.0f, windowColour);
        g.setColour (accent.withAlpha (0.2f + 0.35f * light));
        g.drawRoundedRectangle (area.reduced (0.5f), 3.0f, 1.0f);
    }

    /** A printed rail (the lock's), dim at rest. */
    void rail (const Path& railPanel) const
    {
        auto r = railPanel;
        r.applyTransform (AffineTransform::translation ((-origin).toFloat()));
        g.setColour (Colours::black.withAlpha (0.6f));
        g.strokePath (r, PathStrokeType (1.0f), AffineTransform::translation (0.0f, 1.0f));
        g.setColour (Colour (SkinPainter::glyph).withAlpha (0.3f + 0.2f * light));
        g.strokePath (r, PathStrokeType (1.0f));
    }

    /** A lock switch at rest, where the lock's picture (52x26 at x, y) comes to lie. */
    void lockKey (float x, float y) const
    {
        key ({ x + 12.0f, y + 3.0f, 28.0f, 20.0f }, 4.0f);
    }

    void led (float x, float y, Colour colour) const
    {
        const auto area = Rectangle<float> (6.0f, 6.0f).withCentre (at (x, y));
        Path dot;
        dot.addEllipse (area);

        if (lit())
            SkinPainter::drawGlow (g, dot, colour.withAlpha (0.9f * light), 7);

        g.setColour (Colour (SkinPainter::outline));
        g.fillEllipse (area.expanded (1.0f));
        g.setColour (lit() ? colour.brighter (0.6f).interpolatedWith (Colour (0xff141518), 1.0f - light) : colour.withMultipliedBrightness (0.3f));
        g.fillEllipse (area);
        g.setColour (Colours::white.withAlpha (0.2f + 0.35f * light));
        g.fillEllipse (Rectangle<float> (2.0f, 2.0f).withCentre (area.getCentre().translated (-0.8f, -1.0f)));
    }

    /** The Scene dial's keys at rest, each with its effect's legend in its caption area. */
    void dialKeys (const SkinRingSegments& dial, Point<int> position, int firstEffect, Colour legendTint) const
    {
        for (int i = 0; i < dial.getNumShapes(); ++i)
        {
            auto shape = dial.getShape (i);
            shape.applyTransform (AffineTransform::translation ((position - origin).toFloat()));
            const auto b = shape.getBounds();
            g.setGradientFill (ColourGradient::vertical (keyTop, b.getY(), keyBottom, b.getBottom()));
            g.fillPath (shape);
            g.setColour (Colours::white.withAlpha (0.08f));
            g.strokePath (shape, PathStrokeType (3.5f));
            g.setColour (Colour (SkinPainter::outline));
            g.strokePath (shape, PathStrokeType (2.0f));

            if (! lit())
                legend (ParameterTables::effectName (category (Section::scene), firstEffect + i),
                        (dial.getTextArea (i) + position).toFloat(), 13.0f, Justification::centred, legendTint, 2);
        }
    }
};

//==============================================================================
// Where the sections' controls stand, in panel coordinates (their bounds in the panel's layout,
// moved by their section's position).
Rectangle<float> isolateKeyFace (int i)  { return { 49.0f + 110.0f * (float) i, 116.0f, 106.0f, 37.0f }; }
Rectangle<float> isolateKeyArea (int i)  { return { 45.0f + 110.0f * (float) i, 111.0f, 114.0f, 50.0f }; }

// The keys that wear the toggle pictures.
Rectangle<float> releaseKey (int i)      { return { 608.0f + 102.0f * (float) i, 111.0f, 108.0f, 34.0f }; }
Rectangle<float> sceneModeKey (int i)    { return { 659.0f + 96.0f * (float) i, 393.0f, 108.0f, 34.0f }; }

// The X-PAD effect keys: ROLL, OSC, SAMPLER, PITCH, X-PAD.
const Rectangle<float> xpadKeys[] { { 174, 443, 68, 34 }, { 240, 443, 84, 34 }, { 322, 443, 84, 34 },
                                    { 115, 465, 58, 58 }, { 174, 473, 232, 50 } };

// Each section's light, with its name after it at rest: where neither overlay cuts it and no other
// section's read-out stands beside it.
const Point<float> isolateLed (30.0f, 196.0f), sceneLed (636.0f, 340.0f), releaseLed (822.0f, 80.0f), xpadLed (30.0f, 449.0f);

Path isolateRail()
{
    Path rail;
    rail.startNewSubPath (59.0f, 162.5f);
    rail.lineTo (481.0f, 162.5f);
    return rail;
}

Path sceneRail()
{
    Path rail;
    rail.startNewSubPath (515.0f, 186.5f);
    rail.lineTo (523.5f, 186.5f);
    rail.lineTo (523.5f, 216.0f);
    rail.startNewSubPath (523.5f, 250.0f);
    rail.lineTo (523.5f, 279.5f);
    rail.lineTo (515.0f, 279.5f);
    return rail;
}

//==============================================================================
// Each section's print. The keys at rest carry their legends on the unit; lit, the key pictures
// with their captions come over them.
void printIsolateKeys (const Print& p)
{
    p.bed (41, 109, 452, 47);
    p.rail (isolateRail());
    p.lockKey (483, 150);

    for (int i = 0; i < 4; ++i)
    {
        p.key (isolateKeyFace (i));

        if (! p.lit())
            p.legend (ParameterTables::effectName (category (Section::isolate), i), isolateKeyArea (i), 15.0f);
    }
}

void printIsolate (const Print& p)
{
    printIsolateKeys (p);
    p.led (isolateLed.x, isolateLed.y, p.accent);

    if (! p.lit())
    {
        // The name, clear of the position overlay's corner, and the knobs' bands above the places
        // the knobs take.
        p.title (ParameterTables::categoryName (category (Section::isolate)), isolateLed, 100.0f);

        for (auto [x, band] : { std::pair { 200.0f, "LOW" }, std::pair { 328.0f, "MID" }, std::pair { 456.0f, "HIGH" } })
            p.legend (band, { x - 40.0f, 166, 80, 13 }, 12.0f);

        return;
    }

    for (int i = 0; i < 6; ++i)
        p.window (145.0f + 63.0f * (float) i + (float) ((i / 2) * 2), 264, 47, 19);

    for (auto x : { 234.0f, 360.0f })
        p.window (x - 3, 298, 69, 18);
}

void printIsolatePanel (const Print& p)
{
    printIsolateKeys (p);

    // The close key's seat on the tab.
    SkinPainter::drawWell (p.g, p.at (548, 200, 60, 54), 8.0f, bedColour);
    p.led (isolateLed.x, isolateLed.y, p.accent);
}

void printScene (const Print& p)
{
    p.rail (sceneRail());
    p.lockKey (493, 220);
    p.dialKeys (PanelLayout::getUpperDial(), PanelLayout::upperDialPosition, 0, Colour (0xffc0505c));
    p.dialKeys (PanelLayout::getLowerDial(), PanelLayout::lowerDialPosition, 5, Colour (0xff7f9cff));

    p.led (sceneLed.x, sceneLed.y, p.accent);

    for (int i = 0; i < 2; ++i)
    {
        const auto key = sceneModeKey (i);
        p.key (SkinPainter::toggleFace + key.getPosition());

        if (! p.lit())
            p.legend (i == 0 ? "MODULATION" : "RESONANCE", SkinPainter::toggleCaption.toFloat() + key.getPosition(), 16.0f);
    }

    if (! p.lit())
    {
        // Under the dial, clear of the Release read-out named after the section.
        p.title (ParameterTables::categoryName (category (Section::scene)), sceneLed, 80.0f);
        p.legend ("MODE-SELECT", { 676, 376, 172, 14 }, 14.0f);
        return;
    }

    p.window (701, 232, 105, 27);
}

void printRelease (const Print& p)
{
    p.bed (604, 108, 297, 40);

    for (int i = 0; i < 3; ++i)
    {
        const auto key = releaseKey (i);
        p.key (SkinPainter::toggleFace + key.getPosition());

        if (! p.lit())
            p.legend (ParameterTables::effectName (category (Section::release), i), SkinPainter::toggleCaption.toFloat() + key.getPosition(), 16.0f);
    }

    p.led (releaseLed.x, releaseLed.y, p.accent);

    if (! p.lit())
    {
        p.title (ParameterTables::categoryName (category (Section::release)), releaseLed, 72.0f);
        return;
    }

    // The feedback read-out, the release times, and the read-outs it places in other zones.
    p.window (721, 161, 104, 25);

    for (int i = 0; i < 3; ++i)
        p.window (835, 264.0f + 42.0f * (float) i, 64, 25);

    for (auto tag : PanelLayout::getReleaseTags())
        p.window (tag.getX() + 2.0f, tag.getBottom() - 28.0f, tag.getWidth() - 4.0f, 25);
}

void printXPadKeys (const Print& p)
{
    p.bed (110, 440, 296, 88);

    for (int i = 0; i < 5; ++i)
    {
        const auto area = xpadKeys[i];
        p.key (area.reduced (2.5f), i == 3 ? 10.0f : 5.0f);

        if (! p.lit())
            p.legend (ParameterTables::effectName (category (Section::xpad), i), area, 15.0f);
    }
}

void printXPad (const Print& p)
{
    printXPadKeys (p);
    p.led (xpadLed.x, xpadLed.y, p.accent);

    if (! p.lit())
        p.title (ParameterTables::categoryName (category (Section::xpad)), xpadLed, 66.0f);
}

void printPadPanel (const Print& p)
{
    // Two rows of beat keys, the pad with its five targets, and the effect keys' bed.
    p.bed (86, 228, 408, 104);
    p.bed (171, 343, 238, 64);
    printXPadKeys (p);
}

//==============================================================================
// The unit.
Colour bodyBase (BodyColour colour) noexcept
{
    switch (colour)
    {
        case BodyColour::white:    return Colour (0xffe4e4e0);
        case BodyColour::platinum: return Colour (0xffaeb3ba);
        case BodyColour::black:    break;
    }

    return Colour (0xff2a2c31);
}

void paintChassis (Image& image, BodyColour colour)
{
    const auto base = bodyBase (colour);
    const bool light = colour != BodyColour::black;
    const auto chassis = PanelLayout::getChassis();
    const auto bounds = chassis.getBounds();

    {
        Graphics g (image);
        g.setColour (Colour (SkinPainter::outline));
        g.fillPath (chassis);
        g.reduceClipRegion (chassis);
        g.setGradientFill (ColourGradient::vertical (base.brighter (0.08f), bounds.getY(), base.darker (light ? 0.12f : 0.25f), bounds.getBottom()));
        g.fillRect (bounds.reduced (1.0f));
    }

    SkinPainter::addBrushingAt (image, bounds.toNearestInt().reduced (2), {}, light ? 4.5f : 3.0f, 21 + (int) colour);

    Path face;
    face.addRoundedRectangle (bounds.reduced (1.0f), 13.0f);
    SkinPainter::bevel (image, SkinPainter::coverageOf (face, image.getWidth(), image.getHeight()), 5,
                        Colours::white.withAlpha (light ? 0.5f : 0.18f), Colours::black.withAlpha (light ? 0.35f : 0.6f));

    // Screws at the ends of the top step and along the lip, vents on the step, and the model's
    // name beside them.
    Graphics g (image);
    const SkinPainter::ScrewLook screw { Colours::black.withAlpha (light ? 0.3f : 0.55f), base.brighter (0.3f),
                                         base.darker (0.4f), base.darker (light ? 0.8f : 1.0f), 1.2f };

    for (auto c : { Point<float> (30.0f, 58.0f), Point<float> (454.0f, 58.0f), Point<float> (886.0f, 30.0f),
                    Point<float> (24.0f, 555.0f), Point<float> (886.0f, 555.0f) })
        SkinPainter::drawScrew (g, c, 9.0f, { 3.0f, 1.5f }, screw);

    for (int i = 0; i < 11; ++i)
    {
        const Rectangle<float> slot (58.0f + 24.0f * (float) i, 45.0f, 10.0f, 26.0f);
        g.setColour (Colours::white.withAlpha (light ? 0.45f : 0.08f));
        g.fillRoundedRectangle (slot.translated (0.0f, 1.0f), 5.0f);
        g.setColour (Colour (0xff060607));
        g.fillRoundedRectangle (slot, 5.0f);
        g.setGradientFill (ColourGradient::vertical (Colours::black, slot.getY(), Colour (0xff1a1b1e), slot.getBottom()));
        g.fillRoundedRectangle (slot.reduced (1.0f), 4.0f);
    }

    // The name is stamped: a light edge under its dark print on a light body, the other way round
    // on the black one.
    const Rectangle<int> name (322, 44, 116, 28);
    g.setFont (SkinPainter::printFont (19.0f, true));
    g.setColour (light ? Colours::white.withAlpha (0.6f) : Colours::black.withAlpha (0.7f));
    g.drawText ("QZT-7200", name.translated (0, 1), Justification::centred);
    g.setColour (light ? base.darker (1.6f) : base.brighter (1.2f));
    g.drawText ("QZT-7200", name, Justification::centred);
}

/** The whole unit in a body colour: the chassis, the deck and every section's print at rest. */
Image paintUnit (BodyColour colour)
{
    Image unit (Image::ARGB, PanelLayout::unitArea.getWidth(), PanelLayout::unitArea.getHeight(), true, SoftwareImageType());
    paintChassis (unit, colour);

    const auto deck = PanelLayout::getDeck();
    paintDeckSurface (unit, {}, deck);
    // The deck lies below the body's face: shadowed under its top edge, lit along its bottom one.
    SkinPainter::bevel (unit, SkinPainter::coverageOf (deck, unit.getWidth(), unit.getHeight()), 4,
                        Colours::black.withAlpha (0.85f), Colours::white.withAlpha (0.2f));

    Graphics g (unit);
    g.reduceClipRegion (deck);

    for (auto section : { Section::isolate, Section::scene, Section::release, Section::xpad })
    {
        const Print p { g, {}, sectionAccent (section), 0.0f };

        switch (section)
        {
            case Section::isolate: printIsolate (p); break;
            case Section::scene:   printScene (p); break;
            case Section::release: printRelease (p); break;
            case Section::xpad:    printXPad (p); break;
        }
    }

    return unit;
}

/** The body image and the foot are cut from one picture of the unit, drawn once per colour. */
void paintBody (Image& image, const SkinImageRecipe& r)
{
    static std::mutex lock;
    static std::map<BodyColour, Image> units;
    Image unit;
    {
        const std::scoped_lock guard (lock);
        auto& drawn = units[r.body];

        if (! drawn.isValid())
            drawn = paintUnit (r.body);

        unit = drawn;
    }

    const auto area = r.part == Part::foot ? PanelLayout::footArea : PanelLayout::bodyArea;
    Graphics g (image);
    g.drawImageAt (unit, -area.getX(), -area.getY());
}

//==============================================================================
// The section artworks: the deck again, lit from the section's rim, with the section's print lit.
struct SectionArt
{
    const SkinShapeBox& box;
    int index;
    Section section;
    Point<int> origin;
    void (*print) (const Print&);
};

const SectionArt& sectionArt (Part part)
{
    using namespace PanelLayout;
    static const SectionArt arts[] {
        { getSections(),       0, Section::isolate, isolateArea.getPosition(),      printIsolate },
        { getSections(),       1, Section::scene,   sceneArea.getPosition(),        printScene },
        { getSections(),       2, Section::release, releaseArea.getPosition(),      printRelease },
        { getSections(),       3, Section::xpad,    xpadArea.getPosition(),         printXPad },
        { getIsolateOverlay(), 0, Section::isolate, isolatePanelArea.getPosition(), printIsolatePanel },
        { getPadOverlay(),     0, Section::xpad,    padPanelArea.getPosition(),     printPadPanel },
    };

    return arts[jlimit (0, 5, (int) part - (int) Part::isolateSection)];
}

bool isOverlay (const SectionArt& art) noexcept
{
    return &art.box != &PanelLayout::getSections();
}

/** The plate an artwork shows: the section's own plate, or an overlay's whole region. */
Path platePath (const SectionArt& art)
{
    return isOverlay (art) ? art.box.getShape (art.index) : PanelLayout::getPlate (art.section);
}

void paintSection (Image& image, const SkinImageRecipe& r)
{
    const auto& art = sectionArt (r.part);
    const auto accent = sectionAccent (art.section);
    const auto light = lightFor (r.state);
    const auto w = image.getWidth(), h = image.getHeight();
    const auto plate = moved (platePath (art), art.origin);
    paintDeckSurface (image, art.origin, plate);

    // The plate stands a little proud of the deck, and its light falls inward from its rim, not so
    // far that it tints the grey captions written near the rim.
    const auto cover = SkinPainter::coverageOf (plate, w, h);
    SkinPainter::bevel (image, cover, 4, Colours::white.withAlpha (0.12f), Colours::black.withAlpha (0.6f));
    SkinPainter::glowInside (image, cover, accent.withAlpha (0.22f * light), 10);

    Graphics g (image);
    const Print p { g, art.origin, accent, light };

    {
        // The rim: an engraved hairline just inside the outline, which the light turns to its colour.
        const Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (plate);
        g.setColour (Colours::white.withAlpha (0.06f));
        g.strokePath (plate, PathStrokeType (6.0f));
        g.setColour (accent.withAlpha (0.35f + 0.45f * light));
        g.strokePath (plate, PathStrokeType (3.0f));
    }

    art.print (p);
}

/** The hit area of a section at the first level: opaque exactly where a pixel's centre lies in the
    section's region, as the masks of shaped images are. */
void paintSectionRegion (Image& image, const SkinImageRecipe& r)
{
    const auto& art = sectionArt (r.part);
    const auto area = art.box.getImageArea (art.index);
    Image::BitmapData pixels (image, Image::BitmapData::writeOnly);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (art.box.findShapeAt ({ (float) (area.getX() + x) + 0.5f, (float) (area.getY() + y) + 0.5f }) == art.index)
                pixels.setPixelColour (x, y, Colours::white);
}

/** The hit area of a section while it is open: opaque exactly where a pixel's centre lies in the
    section's reach (worked out row by row, as the regions are). */
void paintSectionReach (Image& image, const SkinImageRecipe& r)
{
    const auto& art = sectionArt (r.part);
    const Rectangle<int> area (art.origin.x, art.origin.y, image.getWidth(), image.getHeight());
    const SkinRegionSet reach (area, { { PanelLayout::getReach (art.section), area } });
    Image::BitmapData pixels (image, Image::BitmapData::writeOnly);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (reach.findShapeAt ({ (float) (area.getX() + x) + 0.5f, (float) (area.getY() + y) + 0.5f }) == 0)
                pixels.setPixelColour (x, y, Colours::white);
}

//==============================================================================
// The Scene dial's keys: near-black faces, so that the dark red and blue captions of idle keys
// stand out; they light at the rim under the mouse and glow from within when chosen.
int segmentIndex (Part part) noexcept
{
    return (int) part - (int) Part::segment1;
}

SkinShape upperDialShape (const SkinImageRecipe& r) { return { &PanelLayout::getUpperDial(), segmentIndex (r.part) }; }
SkinShape lowerDialShape (const SkinImageRecipe& r) { return { &PanelLayout::getLowerDial(), segmentIndex (r.part) }; }

void paintDialKey (Image& image, const SkinImageRecipe& r, const SkinRingSegments& dial)
{
    Graphics g (image);
    const auto shape = getShapeOutline (r);
    const auto accent = SkinPainter::accentColour (r.accent);
    const auto bounds = shape.getBounds();
    const bool on = SkinPainter::isDown (r.state) || SkinPainter::isOn (r.state);
    const bool over = SkinPainter::isOver (r.state);
    const bool disabled = SkinPainter::isDisabled (r.state);

    const auto top = disabled ? Colour (0xff16171a) : on ? Colour (0xff0b0c0e) : over ? Colour (0xff1c1e22) : Colour (0xff141518);
    const auto bottom = disabled ? Colour (0xff121315) : on ? Colour (0xff141518) : over ? Colour (0xff111215) : Colour (0xff0c0d0f);
    g.setGradientFill (ColourGradient::vertical (top, bounds.getY(), bottom, bounds.getBottom()));
    g.fillPath (shape);

    if (on || over)
        SkinPainter::drawInnerGlow (g, shape, accent.withAlpha (on ? 0.6f : 0.4f), on ? 8 : 5);

    // The seam between neighbours: a dark groove at the edge with a fine light inside it.
    g.setColour (on || over ? accent.brighter (0.3f).withAlpha (on ? 0.95f : 0.7f) : Colours::white.withAlpha (disabled ? 0.04f : 0.12f));
    g.strokePath (shape, PathStrokeType (4.0f));
    g.setColour (Colour (SkinPainter::outline));
    g.strokePath (shape, PathStrokeType (2.0f));

    // An indicator bar along the key's outer edge: dark, dim under the mouse, lit when chosen.
    const auto index = segmentIndex (r.part);
    const auto& layout = dial.getLayout();
    const auto angle = layout.firstAngle + dial.getSegmentAngle() * ((float) index + 0.5f);
    const auto half = dial.getSegmentAngle() * 0.28f;
    const auto radius = layout.outerRadiusX - 5.0f;
    Path bar;
    bar.addCentredArc (layout.centre.x, layout.centre.y, radius, radius, 0.0f, angle - half, angle + half, true);
    const PathStrokeType barStroke (2.5f, PathStrokeType::curved, PathStrokeType::rounded);

    if (on)
    {
        Path glowing;
        barStroke.createStrokedPath (glowing, bar);
        SkinPainter::drawGlow (g, glowing, accent, 5);
    }

    g.setColour (disabled ? Colour (0xff111214) : on ? accent.brighter (0.6f) : over ? accent.darker (0.5f) : Colour (0xff24262b));
    g.strokePath (bar, barStroke);
}

void paintUpperDialKey (Image& image, const SkinImageRecipe& r) { paintDialKey (image, r, PanelLayout::getUpperDial()); }
void paintLowerDialKey (Image& image, const SkinImageRecipe& r) { paintDialKey (image, r, PanelLayout::getLowerDial()); }
} // namespace

static const SkinRecipeRegistration panelRecipes {
    SkinRecipe::image ("body", paintBody),
    SkinRecipe::image ("panelSection", paintSection),
    SkinRecipe::image ("panelSectionRegion", paintSectionRegion),
    SkinRecipe::image ("panelSectionReach", paintSectionReach),
    SkinRecipe::shaped ("sceneUpperDial", paintUpperDialKey, upperDialShape),
    SkinRecipe::shaped ("sceneLowerDial", paintLowerDialKey, lowerDialShape),
};
