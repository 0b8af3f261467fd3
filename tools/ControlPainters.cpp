// Small controls: window buttons, slider parts, combo-box parts, scroll-bar parts, the panel button,
// the check box and separators.

#include "SkinPainter.h"

using namespace juce;

namespace
{
// The whole picture as a float rectangle, so that insets such as reduced (2.5f) land the edges on
// half pixels; a 20 × 20 image gives 2.5, 2.5, 15, 15.
Rectangle<float> boundsOf (const Image& image)
{
    return image.getBounds().toFloat();
}

/** Metal face colours of a key in a state (top and bottom of its gradient). */
std::pair<Colour, Colour> keyColours (State state)
{
    // Disabled is checked first, so a disabled key keeps its dull face even when the state also
    // reports hover.
    if (SkinPainter::isDisabled (state))
        return { Colour (0xff212327), Colour (0xff1a1b1f) };

    if (SkinPainter::isOver (state))
        return { Colour (0xff3b3f47), Colour (0xff25282d) };

    return { Colour (0xff33363d), Colour (0xff202227) };
}

//==============================================================================
void paintTitleButton (Image& image, const SkinImageRecipe& r)
{
    Graphics g (image);
    // The key sits 2.5 px in from each edge of the picture, which leaves room around it for the
    // rim glow.
    const auto area = boundsOf (image).reduced (2.5f);
    const auto accent = SkinPainter::accentColour (r.accent);
    const bool over = SkinPainter::isOver (r.state);
    const bool down = SkinPainter::isDown (r.state);
    // Only the close part gets the alarm face, and only while it is hovered or pressed.
    const bool alarm = r.part == Part::close && (over || down);

    // The close key turns red under the mouse; the others light their rim.
    auto [top, bottom] = keyColours (r.state);

    // The alarm face swaps the metal gradient for two shades of the accent, slightly darker at the
    // top and much darker at the bottom.
    if (alarm)
    {
        top = accent.darker (0.1f);
        bottom = accent.darker (0.75f);
    }

    SkinPainter::drawKey (g, area, 4.0f, top, bottom, down);

    // The inner glow marks hover on ordinary keys; the alarm face already stands out, so it gets
    // none.
    if (over && ! alarm)
    {
        Path face;
        face.addRoundedRectangle (area.reduced (1.0f), 3.0f);
        SkinPainter::drawInnerGlow (g, face, accent.withAlpha (0.9f), 4);
    }

    auto c = area.getCentre();

    // The glyph drops half a pixel while pressed.
    if (SkinPainter::isDown (r.state))
        c.y += 0.5f;

    Path glyph;

    // Minimise is an 8 px bar 3 px below the centre and maximise is a 7 px square; any other part
    // falls through to the close cross.
    switch (r.part)
    {
        case Part::minimise:
            glyph.startNewSubPath (c.x - 4.0f, c.y + 3.0f);
            glyph.lineTo (c.x + 4.0f, c.y + 3.0f);
            break;

        case Part::maximise:
            glyph.addRectangle (c.x - 3.5f, c.y - 3.5f, 7.0f, 7.0f);
            break;

        case Part::close:
        default:
            glyph.startNewSubPath (c.x - 3.5f, c.y - 3.5f);
            glyph.lineTo (c.x + 3.5f, c.y + 3.5f);
            glyph.startNewSubPath (c.x + 3.5f, c.y - 3.5f);
            glyph.lineTo (c.x - 3.5f, c.y + 3.5f);
            break;
    }

    // White stays readable on the accent face; every other face takes the state's glyph colour.
    const auto colour = alarm ? Colours::white : SkinPainter::glyphColour (r.state, r.accent);

    if (down && ! alarm)
        SkinPainter::drawGlow (g, glyph, accent.withAlpha (0.9f), 3);

    // The square is stroked at 1.4 and the other glyphs at 1.7.
    SkinPainter::strokeGlyph (g, glyph, colour, r.part == Part::maximise ? 1.4f : 1.7f);
}

//==============================================================================
void paintSliderTrack (Image& image, const SkinImageRecipe& r)
{
    Graphics g (image);
    const auto w = (float) image.getWidth();
    const auto h = (float) image.getHeight();
    const auto cy = h * 0.5f;

    // Scale marks above and below the groove, longer at the ends and in the middle.
    const int marks = 11;
    // Marks run from 7.5 px in on each side, so the end marks stay clear of the groove's rounded
    // ends.
    const auto x0 = 7.5f, x1 = w - 7.5f;

    for (int i = 0; i < marks; ++i)
    {
        // Marks are spaced evenly and snapped to a pixel centre. For w = 115, the span is 100,
        // mark 3 falls at 37.5, rounds to 38 and is drawn at 38.5.
        const auto x = std::round (x0 + (x1 - x0) * (float) i / (float) (marks - 1)) + 0.5f;
        // With 11 marks the long ones are 0, 10 and 11 / 2 = 5.
        const bool major = i == 0 || i == marks - 1 || i == marks / 2;
        const auto len = major ? 4.0f : 2.5f;
        g.setColour (Colour (0xff5a5e66).withAlpha (major ? 0.9f : 0.6f));
        // Each mark is drawn twice: once down from the top edge and once up to the bottom edge,
        // both 1 px from the border.
        g.drawLine (x, 1.0f, x, 1.0f + len, 1.0f);
        g.drawLine (x, h - 1.0f - len, x, h - 1.0f, 1.0f);
    }

    // The groove: a dark slot lit at its lower lip, with a faint accent line inside.
    const Rectangle<float> groove (3.0f, cy - 2.0f, w - 6.0f, 4.0f);
    SkinPainter::drawWell (g, groove, 2.0f, Colour (0xff050607));
    g.setColour (SkinPainter::accentColour (r.accent).withAlpha (0.35f));
    // reduced (3, 1.5) leaves a 1 px row at cy − 0.5, and the half-pixel shift moves it to start
    // at cy, so the line fills one whole pixel row 6 px short of each groove end.
    g.fillRect (groove.reduced (3.0f, 1.5f).withHeight (1.0f).translated (0.0f, 0.5f));
}

void paintSliderThumb (Image& image, const SkinImageRecipe& r)
{
    Graphics g (image);
    // Inset 1 px at the sides but only 0.5 px at top and bottom, so the cap keeps nearly the full
    // height.
    const auto area = boundsOf (image).reduced (1.0f, 0.5f);
    const auto accent = SkinPainter::accentColour (r.accent);
    const bool lit = SkinPainter::isOver (r.state);

    // A fader cap: grey metal with ridges and a centre line that lights up with the rim.
    SkinPainter::drawKey (g, area, 2.5f, Colour (0xff9aa0aa), Colour (0xff4b4f57), false);

    if (lit)
    {
        g.setColour (accent.brighter (0.2f));
        g.drawRoundedRectangle (area.reduced (0.5f), 2.5f, 1.0f);
    }

    // Putting the centre on a pixel centre keeps the upright line from smearing across two
    // columns.
    const auto cx = std::floor (area.getCentreX()) + 0.5f;
    g.setColour (Colours::black.withAlpha (0.35f));

    // Four ridges at 3 and 5 px above and below the middle, each stopping 2.5 px short of the
    // sides.
    for (auto dy : { -5.0f, -3.0f, 3.0f, 5.0f })
        g.drawLine (area.getX() + 2.5f, area.getCentreY() + dy, area.getRight() - 2.5f, area.getCentreY() + dy, 1.0f);

    g.setColour (lit ? accent.brighter (0.6f) : Colour (0xffe8eaee));
    g.drawLine (cx, area.getY() + 2.5f, cx, area.getBottom() - 2.5f, 1.6f);
}

void paintValueThumb (Image& image, const SkinImageRecipe& r)
{
    Graphics g (image);
    const auto w = (float) image.getWidth();
    const auto h = (float) image.getHeight();
    const bool lit = SkinPainter::isOver (r.state);
    const auto accent = SkinPainter::accentColour (r.accent);

    // A slim pointer down the middle of the picture, where the track's tick lies, ending in a
    // point; a flag at its top leans toward the inside of the range.
    const bool pointsRight = r.part == Part::leftHand;
    const auto mid = w * 0.5f;
    Path p;
    // The path traces the flag along the top, narrows to a 3 px shaft by y = 6.5, and runs down to
    // a point at the bottom centre. For example, with w = 11 the shaft spans 4 to 7 and a right
    // flag reaches 10.5.
    p.startNewSubPath (mid - 1.5f, 0.5f);
    p.lineTo (pointsRight ? w - 0.5f : mid + 1.5f, 0.5f);
    p.lineTo (pointsRight ? w - 0.5f : mid + 1.5f, 2.5f);
    p.lineTo (mid + 1.5f, 6.5f);
    p.lineTo (mid + 1.5f, h - 3.0f);
    p.lineTo (mid, h - 0.5f);
    p.lineTo (mid - 1.5f, h - 3.0f);
    p.lineTo (mid - 1.5f, 6.5f);
    p.lineTo (pointsRight ? mid - 1.5f : 0.5f, 2.5f);
    p.lineTo (pointsRight ? mid - 1.5f : 0.5f, 0.5f);
    p.closeSubPath();

    // The outline is stroked before the fill, so the fill covers its inner half and only the outer
    // 0.75 px shows.
    g.setColour (Colour (SkinPainter::outline));
    g.strokePath (p, PathStrokeType (1.5f));
    g.setGradientFill (ColourGradient::horizontal (lit ? accent.brighter (0.6f) : Colour (0xffeef0f3), 0.0f,
                                                   lit ? accent : Colour (0xff9aa0a9), w));
    g.fillPath (p);
}

void paintRangeBar (Image& image, const SkinImageRecipe& r)
{
    // Stretched across the chosen range: uniform along x.
    Graphics g (image);
    const auto w = (float) image.getWidth();
    const auto h = (float) image.getHeight();
    const auto accent = SkinPainter::accentColour (r.accent);

    // Only y changes, so stretching the picture along the range changes nothing; the top row gets
    // a light line and the last row a shadow.
    g.setGradientFill (ColourGradient::vertical (accent.brighter (0.4f), 0.0f, accent.darker (0.4f), h));
    g.fillRect (0.0f, 0.0f, w, h);
    g.setColour (Colours::white.withAlpha (0.35f));
    g.fillRect (0.0f, 1.0f, w, 1.0f);
    g.setColour (Colours::black.withAlpha (0.5f));
    g.fillRect (0.0f, h - 1.0f, w, 1.0f);
}

void paintRangeThumb (Image& image, const SkinImageRecipe& r)
{
    Graphics g (image);
    const auto w = (float) image.getWidth();
    const auto h = (float) image.getHeight();
    const bool lit = SkinPainter::isOver (r.state);
    const auto accent = SkinPainter::accentColour (r.accent);

    // Brackets that close the range from either side: "[" for the minimum, "]" for the maximum.
    const bool isMin = r.part == Part::minimum;
    Path bracket;
    const auto spine = isMin ? 2.0f : w - 2.0f;
    const auto tip = isMin ? w - 1.0f : 1.0f;
    bracket.startNewSubPath (tip, 1.5f);
    bracket.lineTo (spine, 1.5f);
    bracket.lineTo (spine, h - 1.5f);
    bracket.lineTo (tip, h - 1.5f);

    g.setColour (Colour (SkinPainter::outline));
    // A 3.2 px dark stroke under a 1.6 px light one leaves a 0.8 px dark edge on each side; the
    // square caps carry it past the tips as well.
    g.strokePath (bracket, PathStrokeType (3.2f, PathStrokeType::mitered, PathStrokeType::square));

    if (lit)
        SkinPainter::drawGlow (g, bracket, accent.withAlpha (0.6f), 2);

    g.setColour (lit ? accent.brighter (0.5f) : Colour (0xffc9ccd2));
    g.strokePath (bracket, PathStrokeType (1.6f, PathStrokeType::mitered, PathStrokeType::square));
}

//==============================================================================
void paintFocusHighlight (Image& image, const SkinImageRecipe& r)
{
    // Stretched over a focused combo box or a highlighted menu item: a soft lit plate with a brighter
    // rim, translucent so the text on it stays readable.
    Graphics g (image);
    const auto area = boundsOf (image).reduced (0.5f);
    const auto accent = SkinPainter::accentColour (r.accent);

    // The plate fades from 0.42 alpha at the top to 0.22 at the bottom, keeping the text beneath
    // it readable.
    g.setGradientFill (ColourGradient::vertical (accent.withAlpha (0.42f), area.getY(), accent.withAlpha (0.22f), area.getBottom()));
    g.fillRoundedRectangle (area, 3.0f);
    g.setColour (Colours::white.withAlpha (0.12f));
    // The sheen is 40 % of the full plate's height, so a 20 px plate gets an 8 px sheen starting
    // 1.5 px in.
    g.fillRoundedRectangle (area.reduced (1.5f).withHeight (area.getHeight() * 0.4f), 2.0f);
    g.setColour (accent.brighter (0.3f).withAlpha (0.9f));
    g.drawRoundedRectangle (area, 3.0f, 1.0f);
}

void paintComboArrow (Image& image, const SkinImageRecipe& r)
{
    Graphics g (image);
    const auto area = boundsOf (image).reduced (1.0f, 1.5f);
    const auto [top, bottom] = keyColours (r.state);

    SkinPainter::drawKey (g, area, 2.5f, top, bottom, SkinPainter::isDown (r.state));

    auto c = area.getCentre();
    // The chevron sits half a pixel below the centre, or a whole pixel when pressed, so it sinks
    // along with the key.
    c.y += SkinPainter::isDown (r.state) ? 1.0f : 0.5f;
    const auto chevron = SkinPainter::chevronDown (c, 3.5f, 3.5f);

    if (SkinPainter::isOver (r.state) || SkinPainter::isDown (r.state))
        SkinPainter::drawGlow (g, chevron, SkinPainter::accentColour (r.accent).withAlpha (0.9f), 3);

    SkinPainter::strokeGlyph (g, chevron, SkinPainter::glyphColour (r.state, r.accent), 1.6f);
}

void paintWideComboButton (Image& image, const SkinImageRecipe& r)
{
    Graphics g (image);
    const auto area = boundsOf (image).reduced (0.5f, 0.5f);
    const auto [top, bottom] = keyColours (r.state);
    const auto accent = SkinPainter::accentColour (r.accent);

    // A corner radius of half the height rounds both ends fully, giving a pill shape.
    SkinPainter::drawKey (g, area, area.getHeight() * 0.5f, top, bottom, SkinPainter::isDown (r.state));

    // A lit slot across the middle and a small chevron: the value opens a list.
    const auto c = area.getCentre().translated (0.0f, SkinPainter::isDown (r.state) ? 0.5f : 0.0f);
    const auto chevron = SkinPainter::chevronDown (c, 3.0f, 3.0f);

    // Disabled buttons get no slots; the slots are bright while hovered or pressed and faint
    // otherwise.
    if (! SkinPainter::isDisabled (r.state))
    {
        const auto alpha = SkinPainter::isOver (r.state) || SkinPainter::isDown (r.state) ? 0.9f : 0.35f;
        g.setColour (accent.withAlpha (alpha));
        // Two 10 px slots sit 6 px in from each end on the chevron's row. For an image 101 px
        // wide, the area spans 0.5 to 100.5, so the slots span 6.5–16.5 and 84.5–94.5.
        g.fillRect (area.getX() + 6.0f, c.y - 0.5f, 10.0f, 1.0f);
        g.fillRect (area.getRight() - 16.0f, c.y - 0.5f, 10.0f, 1.0f);
    }

    if (SkinPainter::isOver (r.state) || SkinPainter::isDown (r.state))
        SkinPainter::drawGlow (g, chevron, accent.withAlpha (0.8f), 2);

    SkinPainter::strokeGlyph (g, chevron, SkinPainter::glyphColour (r.state, r.accent), 1.3f);
}

//==============================================================================
void paintScrollButton (Image& image, const SkinImageRecipe& r)
{
    Graphics g (image);
    const auto area = boundsOf (image);
    // Up and down arrows belong to a vertical bar; their arrow box is 6 wide and 4 tall, and for
    // the other parts the box is turned on its side.
    const bool vertical = r.part == Part::arrowUp || r.part == Part::arrowDown;

    // The button continues the track: a dark slot with the arrow in it.
    g.setColour (Colour (0xff0c0d0f));
    g.fillRect (area);
    // Pressed beats hover, and hover beats the plain face; the 1 px inset leaves the dark border
    // showing around the face.
    g.setColour (SkinPainter::isDown (r.state) ? Colour (0xff1a2a40) : SkinPainter::isOver (r.state) ? Colour (0xff24272d) : Colour (0xff191b1f));
    g.fillRect (area.reduced (1.0f));

    const auto arrowArea = vertical ? area.withSizeKeepingCentre (6.0f, 4.0f) : area.withSizeKeepingCentre (4.0f, 6.0f);
    const auto arrow = SkinPainter::arrowTriangle (arrowArea, r.part);

    if (SkinPainter::isOver (r.state) || SkinPainter::isDown (r.state))
        SkinPainter::drawGlow (g, arrow, SkinPainter::accentColour (r.accent).withAlpha (0.8f), 2);

    g.setColour (SkinPainter::glyphColour (r.state, r.accent));
    g.fillPath (arrow);
}

void paintScrollTrack (Image& image, const SkinImageRecipe& r)
{
    // Stretched along the bar, so the profile only varies across it.
    Graphics g (image);
    // The width is used both across and along the bar, and it fills a square of that side.
    const auto size = (float) image.getWidth();
    const bool vertical = r.part == Part::vertical;
    const auto across = [&] (float from, float thickness, Colour colour)
    {
        g.setColour (colour);

        if (vertical)
            g.fillRect (from, 0.0f, thickness, size);
        else
            g.fillRect (0.0f, from, size, thickness);
    };

    // The base colour is laid down first, then a dark first line, a shadow line beside it, and a
    // faint light line on the far side.
    across (0.0f, size, Colour (0xff0f1013));
    across (0.0f, 1.0f, Colour (0xff060708));
    across (1.0f, 1.0f, Colours::black.withAlpha (0.35f));
    across (size - 1.0f, 1.0f, Colours::white.withAlpha (0.05f));
}

void paintScrollThumb (Image& image, const SkinImageRecipe& r)
{
    // Stretched along the bar: a rounded profile across it, flat along it.
    Graphics g (image);
    const auto size = (float) image.getWidth();
    const bool vertical = r.part == Part::vertical;
    const auto accent = SkinPainter::accentColour (r.accent);

    const auto edge = SkinPainter::isDown (r.state) ? accent.darker (0.6f) : Colour (0xff2f3238);
    const auto middle = SkinPainter::isDown (r.state) ? accent.darker (0.1f)
                      : SkinPainter::isOver (r.state) ? Colour (0xff7a808b) : Colour (0xff555a63);

    // The gradient runs across the bar from edge colour to edge colour, with a brighter stop at
    // 0.3 and the plain middle at 0.6.
    ColourGradient grad = vertical ? ColourGradient::horizontal (edge, 0.0f, edge, size)
                                   : ColourGradient::vertical (edge, 0.0f, edge, size);
    grad.addColour (0.3, middle.brighter (0.15f));
    grad.addColour (0.6, middle);
    g.setGradientFill (grad);
    g.fillRect (0.0f, 0.0f, size, size);

    g.setColour (Colour (SkinPainter::outline).withAlpha (0.8f));

    // Outlines go only along the two long sides; the ends are left open so stretching along the
    // bar shows no seams.
    if (vertical)
    {
        g.fillRect (0.0f, 0.0f, 1.0f, size);
        g.fillRect (size - 1.0f, 0.0f, 1.0f, size);
    }
    else
    {
        g.fillRect (0.0f, 0.0f, size, 1.0f);
        g.fillRect (0.0f, size - 1.0f, size, 1.0f);
    }
}

//==============================================================================
void paintPanelButton (Image& image, const SkinImageRecipe& r)
{
    Graphics g (image);
    const auto area = boundsOf (image).reduced (2.0f, 2.5f);
    const auto accent = SkinPainter::accentColour (r.accent);
    const auto [top, bottom] = keyColours (r.state);

    SkinPainter::drawKey (g, area, 4.0f, top, bottom, SkinPainter::isDown (r.state));

    // An accent rim marks the hovered, focused or pressed button; hovering also lights it inside.
    if (SkinPainter::isOver (r.state))
    {
        Path face;
        face.addRoundedRectangle (area.reduced (1.0f), 3.0f);
        SkinPainter::drawInnerGlow (g, face, accent.withAlpha (0.8f), 5);
    }

    if (SkinPainter::isOver (r.state) || SkinPainter::isDown (r.state))
    {
        g.setColour (accent.withAlpha (SkinPainter::isDown (r.state) ? 0.6f : 0.9f));
        g.drawRoundedRectangle (area.reduced (0.5f), 3.5f, 1.0f);
    }
}

void paintCheckBox (Image& image, const SkinImageRecipe& r)
{
    Graphics g (image);
    const auto area = boundsOf (image).reduced (1.0f);
    const auto accent = SkinPainter::accentColour (r.accent);
    const bool ticked = SkinPainter::isOn (r.state);
    const bool disabled = SkinPainter::isDisabled (r.state);

    // An enabled ticked box is a solid accent plate on an outline ring, darkened while pressed;
    // everything else is a sunken well.
    if (ticked && ! disabled)
    {
        const auto base = SkinPainter::isDown (r.state) ? accent.darker (0.45f) : accent;
        g.setColour (Colour (SkinPainter::outline));
        g.fillRoundedRectangle (area, 3.0f);
        g.setGradientFill (ColourGradient::vertical (base.brighter (0.35f), area.getY(), base.darker (0.25f), area.getBottom()));
        g.fillRoundedRectangle (area.reduced (1.0f), 2.0f);
    }
    else
    {
        // Disabled beats pressed, and pressed beats plain, in choosing the well's colour.
        SkinPainter::drawWell (g, area, 3.0f, disabled ? Colour (0xff17181b) : SkinPainter::isDown (r.state) ? Colour (0xff08090a) : Colour (0xff0d0e10));

        // The rim takes the accent under the mouse, and a disabled box dims it to 0.25 alpha.
        g.setColour ((SkinPainter::isOver (r.state) ? accent : Colour (0xff6a6f78)).withAlpha (disabled ? 0.25f : 0.9f));
        g.drawRoundedRectangle (area.reduced (0.5f), 2.5f, 1.0f);
    }

    // Focus: a bright rim and light inside it.
    if (SkinPainter::isOver (r.state))
    {
        Path face;
        face.addRoundedRectangle (area.reduced (1.0f), 2.0f);
        // On a ticked plate the hover light is white, because an accent glow would vanish against
        // the accent face.
        SkinPainter::drawInnerGlow (g, face, (ticked ? Colours::white : accent).withAlpha (0.7f), 3);
        g.setColour (ticked ? Colours::white.withAlpha (0.9f) : accent.brighter (0.3f));
        g.drawRoundedRectangle (area.reduced (0.5f), 2.5f, 1.0f);
    }

    if (ticked)
    {
        // The tick is drawn even when the box is disabled, only dimmed. For an 18 px image, area
        // 1–17, it runs from (4.5, 9.5) to (7, 13.5) and up to (14, 4.5).
        Path tick;
        tick.startNewSubPath (area.getX() + 3.5f, area.getCentreY() + 0.5f);
        tick.lineTo (area.getX() + 6.0f, area.getBottom() - 3.5f);
        tick.lineTo (area.getRight() - 3.0f, area.getY() + 3.5f);
        SkinPainter::strokeGlyph (g, tick, disabled ? Colour (SkinPainter::glyph).withAlpha (0.35f) : Colours::white, 1.9f);
    }
}

void paintSeparator (Image& image, const SkinImageRecipe&)
{
    // An engraved line: shadow over light, fading out at both ends.
    Graphics g (image);
    const auto w = (float) image.getWidth();

    // Three 1 px rows: strong shadow, weaker shadow, and a faint light row underneath.
    for (auto [y, colour] : { std::pair<float, Colour> { 0.0f, Colours::black.withAlpha (0.7f) },
                              std::pair<float, Colour> { 1.0f, Colours::black.withAlpha (0.35f) },
                              std::pair<float, Colour> { 2.0f, Colours::white.withAlpha (0.09f) } })
    {
        // Each row is transparent at both ends and full strength between 8 % and 92 % of the
        // width; for w = 200 it fades in over the first 16 px and out over the last 16 px.
        ColourGradient grad (colour.withAlpha (0.0f), 0.0f, y, colour.withAlpha (0.0f), w, y, false);
        grad.addColour (0.08, colour);
        grad.addColour (0.92, colour);
        g.setGradientFill (grad);
        g.fillRect (0.0f, y, w, 1.0f);
    }
}

} // namespace

// Pairs each recipe name with its painter above; being a static object, it is built during static
// initialisation, before main runs.
static const SkinRecipeRegistration controlRecipes {
    SkinRecipe::image ("titleButton",     paintTitleButton),
    SkinRecipe::image ("sliderTrack",     paintSliderTrack),
    SkinRecipe::image ("sliderThumb",     paintSliderThumb),
    SkinRecipe::image ("valueThumb",      paintValueThumb),
    SkinRecipe::image ("rangeBar",        paintRangeBar),
    SkinRecipe::image ("rangeThumb",      paintRangeThumb),
    SkinRecipe::image ("focusHighlight",  paintFocusHighlight),
    SkinRecipe::image ("comboArrow",      paintComboArrow),
    SkinRecipe::image ("wideComboButton", paintWideComboButton),
    SkinRecipe::image ("scrollButton",    paintScrollButton),
    SkinRecipe::image ("scrollTrack",     paintScrollTrack),
    SkinRecipe::image ("scrollThumb",     paintScrollThumb),
    SkinRecipe::image ("panelButton",     paintPanelButton),
    SkinRecipe::image ("checkBox",        paintCheckBox),
    SkinRecipe::image ("separator",       paintSeparator),
};
