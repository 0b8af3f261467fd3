/*
 * Paints the application's skin through JUCE's look-and-feel hooks, using skin images for the
 * window background, title-bar buttons, scrollbars, combo boxes, sliders and progress bars, and
 * drawing popup menus, menu bars, bevels and the framework's file dialogs in fixed colours. The
 * constructor sets the colour table, resolves the platform's serif and monospaced faces and loads
 * the image sets into member arrays, whose order (normal, over, down, then disabled) the drawing
 * methods rely on when they index by state. Every typeface request passes through
 * getTypefaceForFont, which swaps JUCE's placeholder default names for the resolved faces before
 * TypefaceResolver supplies the typeface. The UI language lives in one static atomic shared by all
 * instances and picks the typeface for alert text and for language names in menus. Buttons inside
 * an AlertWindow get the panel's button images and captions, while every other button is drawn as
 * a dark key.
 */
#include "widgets/CustomLookAndFeel.h"

#include "widgets/LanguageTypefaces.h"
#include "widgets/MenuComponentButton.h"
#include "widgets/SliderLabelComp.h"
#include "widgets/TypefaceResolver.h"

using namespace juce;

namespace
{
// Size of the full window background, taken from the class so the drawing code and the class
// agree.
constexpr int backgroundWidth = CustomLookAndFeel::windowBackgroundWidth;
constexpr int backgroundHeight = CustomLookAndFeel::windowBackgroundHeight;
// Heights of the top and bottom image rows and the width of the side columns of the nine-piece
// window background. drawWindowBackground places the pieces with these values.
constexpr int topRowHeight = 396;
constexpr int bottomRowHeight = 341;
constexpr int sideWidth = 10;

// Bevel edges at alpha 153 (60%). The darker top-left and lighter bottom-right make an area look
// sunk into the panel.
const Colour bevelTopLeft (Colour (57, 57, 57).withAlpha ((uint8) 153));
const Colour bevelBottomRight (Colour (148, 148, 148).withAlpha ((uint8) 153));

// The menus and the framework's own dialogs (file choosers, menus outside the panel's combo
// boxes) wear the skin's dark face: light text on the dark grey of the panel's menus, the skin's
// blue for the chosen line.
const Colour menuBackground (0xff282828), menuText (0xffe2e2e2), menuHighlight (0xff255a90);
// The dialog palette: a near-black well behind lists and path boxes, light text, and a grey for
// arrows and other glyphs.
const Colour dialogWell (0xff17181b), dialogText (0xffd8dbe0), dialogGlyph (0xffb4b8c0);

// Writes the image for each id into consecutive slots, starting at images. The array must hold at
// least ids.size() entries, and the order of the ids fixes the index each state is later read
// from.
void loadImages (Image* images, std::initializer_list<SkinImageId> ids)
{
    for (auto id : ids)
        *images++ = SkinImages::get (id);
}

/** Draws rows [sourceY, sourceY + sourceH) of an image over an area. */
void drawRows (Graphics& g, const Image& image, Rectangle<int> area, int sourceY, int sourceH)
{
    // Draws nothing when there is no image, no area, or no source rows.
    if (! image.isValid() || area.isEmpty() || sourceH <= 0)
        return;

    // The whole image is wanted, so the plain stretch is used.
    if (sourceY == 0 && sourceH == image.getHeight())
    {
        SkinImages::drawStretched (g, image, area);
        return;
    }

    // Restores the resampling quality on return, so later drawing on the same context keeps the
    // default.
    const Graphics::ScopedSaveState state (g);

    // With a single source column or row, every target pixel comes from the same few source
    // pixels. Low-quality resampling keeps them flat instead of interpolating them.
    if (image.getWidth() == 1 || sourceH == 1)
        g.setImageResamplingQuality (Graphics::lowResamplingQuality);

    // The full source width and rows sourceY to sourceY + sourceH are scaled into the area. For
    // example, sourceY 32 and sourceH 364 put rows 32 to 395 into a 364-pixel-high band.
    g.drawImage (image, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, sourceY, image.getWidth(), sourceH);
}
} // namespace

// Static and atomic, so one setting applies to every instance and can be written and read from
// different threads without a lock.
std::atomic<UiLanguage> CustomLookAndFeel::uiLanguage { UiLanguage::english };

CustomLookAndFeel::CustomLookAndFeel()
    : sansTypefaceName ("Verdana")
{
    // Asks JUCE which concrete typeface it would choose for a placeholder family name and returns
    // that typeface's real name.
    const auto platformFace = [] (const String& placeholder)
    {
        return Font::getDefaultTypefaceForFont (Font (placeholder, 10.0f, Font::plain))->getName();
    };

    // Resolved once here. getTypefaceForFont later substitutes these names, while the sans name
    // stays fixed at Verdana from the initialiser.
    serifTypefaceName = platformFace (Font::getDefaultSerifFontName());
    monospacedTypefaceName = platformFace (Font::getDefaultMonospacedFontName());

    // Text editors are dark blue-grey with near-white text. The focus outline and shadow have zero
    // alpha, so neither appears.
    setColour (TextEditor::backgroundColourId,            Colour (0xff202030));
    setColour (TextEditor::textColourId,                  Colour (0xfff8f8f8));
    setColour (TextEditor::highlightColourId,             Colour (0xfff8f8f8));
    setColour (TextEditor::focusedOutlineColourId,        Colour (0x00000000));
    setColour (TextEditor::shadowColourId,                Colour (0x00000000));
    setColour (CaretComponent::caretColourId,             Colour (0xfff8f8f8));
    // Popup menus use the shared dark menu colours, which drawPopupMenuItem and
    // drawPopupMenuBackground read back through findColour.
    setColour (PopupMenu::backgroundColourId,             menuBackground);
    setColour (PopupMenu::textColourId,                   menuText);
    setColour (PopupMenu::headerTextColourId,             Colour (0xffffffff));
    setColour (PopupMenu::highlightedTextColourId,        Colour (0xffffffff));
    setColour (PopupMenu::highlightedBackgroundColourId,  menuHighlight);
    // Combo boxes and slider text boxes sit on a translucent grey (alpha 0x99) so the skin beneath
    // shows through.
    setColour (ComboBox::textColourId,                    Colour (0xffffffff));
    setColour (ComboBox::backgroundColourId,              Colour (0x99434343));
    setColour (Slider::textBoxTextColourId,               Colour (0xffffffff));
    setColour (Slider::textBoxBackgroundColourId,         Colour (0x99434343));
    setColour (DocumentWindow::textColourId,              Colour (0xffa8a8a8));
    // The alert outline matches the alert background, so no border is visible.
    setColour (AlertWindow::backgroundColourId,           Colour (0xff383838));
    setColour (AlertWindow::textColourId,                 Colour (0xffa5a5a5));
    setColour (AlertWindow::outlineColourId,              Colour (0xff383838));
    setColour (ProgressBar::backgroundColourId,           Colour (0xff383838));
    setColour (ProgressBar::foregroundColourId,           Colour (0xffffffff));
    // The dialog colours are set after the colours above. The two lists share TextEditor and
    // ComboBox ids only for colours the first list does not set, so neither overrides the other.
    setDialogColours();

    // A fallback face that is not installed makes JUCE draw text with no glyphs at all.
    Font::setFallbackFontName (TypefaceResolver::getInstance().getSansFamily());

    // The pieces are stored row by row from top-left to bottom-right. drawWindowBackground unpacks
    // them in this same order.
    loadImages (windowPieces, { SkinImageId::windowTopLeft, SkinImageId::windowTop, SkinImageId::windowTopRight,
                                SkinImageId::windowMiddleLeft, SkinImageId::windowMiddle, SkinImageId::windowMiddleRight,
                                SkinImageId::windowBottomLeft, SkinImageId::windowBottom, SkinImageId::windowBottomRight });
    // Each button set is normal, over, down. createDocumentWindowButton passes indices 0 to 2 in
    // that order.
    loadImages (minimiseImages, { SkinImageId::minimiseButtonNormal, SkinImageId::minimiseButtonOver, SkinImageId::minimiseButtonDown });
    loadImages (maximiseImages, { SkinImageId::maximiseButtonNormal, SkinImageId::maximiseButtonOver, SkinImageId::maximiseButtonDown });
    loadImages (closeImages, { SkinImageId::closeButtonNormal, SkinImageId::closeButtonOver, SkinImageId::closeButtonDown });
    valueThumbRight = SkinImages::get (SkinImageId::valueThumbRight);
    valueThumbLeft = SkinImages::get (SkinImageId::valueThumbLeft);
    comboFocusHighlight = SkinImages::get (SkinImageId::comboFocusHighlight);
    // Four arrows: normal, over, down and disabled. pickComboImage indexes them 0 to 3.
    loadImages (comboArrows, { SkinImageId::comboArrowNormal, SkinImageId::comboArrowOver,
                               SkinImageId::comboArrowDown, SkinImageId::comboArrowDisabled });
    sliderTrack = SkinImages::get (SkinImageId::sliderTrack);
    sliderThumb = SkinImages::get (SkinImageId::sliderThumbNormal);
    sliderThumbHighlighted = SkinImages::get (SkinImageId::sliderThumbHighlighted);
}

CustomLookAndFeel::~CustomLookAndFeel() = default;

// Colours for the framework's labels, text buttons, lists, file browsers and tree views. They are
// set on the look-and-feel, so they apply to every such component that does not set its own
// colour.
void CustomLookAndFeel::setDialogColours()
{
    setColour (Label::textColourId,                                      dialogText);
    setColour (TextButton::buttonColourId,                               Colour (0xff2a2d33));
    setColour (TextButton::buttonOnColourId,                             menuHighlight);
    setColour (TextButton::textColourOffId,                              dialogText);
    setColour (TextButton::textColourOnId,                               Colours::white);
    setColour (ListBox::backgroundColourId,                              dialogWell);
    setColour (ListBox::outlineColourId,                                 Colour (0xff08090a));
    setColour (ListBox::textColourId,                                    dialogText);
    setColour (DirectoryContentsDisplayComponent::highlightColourId,      menuHighlight);
    setColour (DirectoryContentsDisplayComponent::textColourId,           dialogText);
    setColour (DirectoryContentsDisplayComponent::highlightedTextColourId, Colours::white);
    setColour (FileBrowserComponent::currentPathBoxBackgroundColourId,   dialogWell);
    setColour (FileBrowserComponent::currentPathBoxTextColourId,         dialogText);
    setColour (FileBrowserComponent::currentPathBoxArrowColourId,        dialogGlyph);
    setColour (FileBrowserComponent::filenameBoxBackgroundColourId,      dialogWell);
    setColour (FileBrowserComponent::filenameBoxTextColourId,            Colour (0xfff8f8f8));
    setColour (FileChooserDialogBox::titleTextColourId,                  dialogText);
    setColour (TextEditor::outlineColourId,                              Colour (0xff3a3d44));
    setColour (ComboBox::arrowColourId,                                  dialogGlyph);
    setColour (TreeView::backgroundColourId,                             dialogWell);
}

// The language is passed through clampUiLanguage before it is stored. Because the store is static,
// the change reaches every instance and the next alert or menu font lookup.
void CustomLookAndFeel::setUiLanguage (UiLanguage language) noexcept
{
    uiLanguage = clampUiLanguage (language);
}

UiLanguage CustomLookAndFeel::getUiLanguage() noexcept
{
    return uiLanguage;
}

// Always Verdana at the given height, whatever the UI language. Progress text, popup menus, the
// menu bar, combo boxes and the window title use it.
Font CustomLookAndFeel::skinFont (float height)
{
    return Font ("Verdana", height, Font::plain);
}

//==============================================================================
Typeface::Ptr CustomLookAndFeel::getTypefaceForFont (const Font& font)
{
    // Works on a copy so the caller's font is untouched. Only JUCE's three generic placeholder
    // names are replaced by the faces resolved at construction. Any other name reaches
    // TypefaceResolver unchanged.
    Font f (font);
    const auto name = font.getTypefaceName();

    if (name == Font::getDefaultSansSerifFontName())
        f.setTypefaceName (sansTypefaceName);
    else if (name == Font::getDefaultSerifFontName())
        f.setTypefaceName (serifTypefaceName);
    else if (name == Font::getDefaultMonospacedFontName())
        f.setTypefaceName (monospacedTypefaceName);

    return TypefaceResolver::getInstance().getTypefaceFor (f);
}

//==============================================================================
void CustomLookAndFeel::drawAlertBox (Graphics& g, AlertWindow& alert, const Rectangle<int>& textArea, TextLayout& textLayout)
{
    // Only the background and the prepared message layout are drawn: no icon and no outline.
    g.fillAll (alert.findColour (AlertWindow::backgroundColourId));
    g.setColour (alert.findColour (AlertWindow::textColourId));
    g.setFont (getAlertWindowMessageFont());
    textLayout.draw (g, textArea.toFloat());
}

int CustomLookAndFeel::getAlertBoxWindowFlags()
{
    // Only the drop-shadow style flag is set for the alert's peer, none of the other ComponentPeer
    // style flags.
    return ComponentPeer::windowHasDropShadow;
}

Font CustomLookAndFeel::getAlertWindowMessageFont()
{
    // The alert message is 15 pt and the alert's other text 12 pt, both in the typeface for the
    // current UI language.
    return LanguageTypefaces::fontFor (getUiLanguage(), 15.0f);
}

Font CustomLookAndFeel::getAlertWindowFont()
{
    return LanguageTypefaces::fontFor (getUiLanguage(), 12.0f);
}

//==============================================================================
void CustomLookAndFeel::drawProgressBar (Graphics& g, ProgressBar& bar, int width, int height, double progress, const String& text)
{
    // The background is always filled. The skin bar appears only for positive progress, so zero
    // and negative values show the empty bar.
    g.fillAll (bar.findColour (ProgressBar::backgroundColourId));

    if (progress > 0.0)
    {
        // A bar narrower than its two caps shows the caps alone.
        const auto middle = jmax (0, (int) (jmin (progress, 1.0) * (width - 26)));
        SkinImages::drawStretched (g, SkinImages::get (SkinImageId::progressLeft), { 0, 0, 13, height });

        if (middle > 0)
            SkinImages::drawStretched (g, SkinImages::get (SkinImageId::progressMiddle), { 13, 0, middle, height });

        SkinImages::drawStretched (g, SkinImages::get (SkinImageId::progressRight), { 13 + middle, 0, 13, height });
    }

    if (text.isNotEmpty())
    {
        g.setColour (bar.findColour (ProgressBar::foregroundColourId));
        // The label text is 60% of the bar's height.
        g.setFont (skinFont ((float) height * 0.6f));
        g.drawText (text, 0, 0, width, height, Justification::centred, false);
    }
}

//==============================================================================
namespace
{
// True for a button anywhere inside an AlertWindow, not only a direct child.
bool isAlertButton (const Button& button)
{
    return button.findParentComponentOfClass<AlertWindow>() != nullptr;
}
} // namespace

// Every alert button gets the same fixed width, whatever its text. No buttons give an empty array.
Array<int> CustomLookAndFeel::getWidthsForTextButtons (AlertWindow&, const Array<TextButton*>& buttons)
{
    Array<int> widths;
    widths.insertMultiple (0, MenuComponentButton::width, buttons.size());
    return widths;
}

void CustomLookAndFeel::drawButtonBackground (Graphics& g, Button& button, const Colour& background, bool isOver, bool isDown)
{
    if (! isAlertButton (button))
    {
        drawDialogButton (g, button, background, isOver, isDown);
        return;
    }

    // The states as the panel buttons show them: a focused button looks as one under the mouse.
    using S = SkinButtonState;
    // The state is checked in this order: disabled, then down, then over or focused, then normal.
    // The background colour passed in is ignored on this path.
    const auto state = ! button.isEnabled() ? S::disabled
                     : isDown               ? S::down
                     : isOver || button.hasKeyboardFocus (true) ? S::over
                                            : S::normal;
    // The image is drawn at its own size at the button's origin, not stretched to the button's
    // bounds.
    g.drawImageAt (SkinImages::get (SkinImageSets::panelButton[state]), 0, 0);
}

void CustomLookAndFeel::drawDialogButton (Graphics& g, Button& button, Colour background, bool isOver, bool isDown)
{
    // A dark key of any size, as the skin's buttons look: lit along its upper edge, pressed in
    // when down, and ringed in the skin's blue under the mouse or the keyboard focus.
    const auto area = button.getLocalBounds().toFloat().reduced (1.0f);
    // The corner radius is at most 4, or 30% of the height for short keys. For example, a height
    // of 10 gives 3.
    const auto corner = jmin (4.0f, area.getHeight() * 0.3f);
    const auto face = button.isEnabled() ? background : background.withMultipliedBrightness (0.7f);
    // Released, the gradient runs from a brightened top to a darkened bottom. Pressed, the top is
    // darker than the bottom, so the key reads as sunk. Hovering raises the top's brightening from
    // 0.15 to 0.35.
    const auto top = isDown ? face.darker (0.5f) : face.brighter (isOver ? 0.35f : 0.15f);
    const auto bottom = isDown ? face.darker (0.1f) : face.darker (0.45f);

    // The near-black fill becomes a one-pixel rim once the gradient is drawn one pixel inside it.
    g.setColour (Colour (0xff08090a));
    g.fillRoundedRectangle (area, corner);
    g.setGradientFill (ColourGradient::vertical (top, area.getY(), bottom, area.getBottom()));
    g.fillRoundedRectangle (area.reduced (1.0f), corner - 1.0f);
    g.setColour (Colours::white.withAlpha (isDown ? 0.04f : 0.12f));
    // A faint light line one pixel below the top edge, inset by the corner radius so it stays
    // within the rounded corners. It dims to 4% when pressed.
    g.drawHorizontalLine ((int) area.getY() + 1, area.getX() + corner, area.getRight() - corner);

    // A disabled button never shows the blue ring, even under the mouse.
    if (button.isEnabled() && (isOver || button.hasKeyboardFocus (true)))
    {
        g.setColour (Colour (0xff1d8dff).withAlpha (0.8f));
        g.drawRoundedRectangle (area.reduced (0.5f), corner, 1.0f);
    }
}

Button* CustomLookAndFeel::createFileBrowserGoUpButton()
{
    // The framework's up arrow, light on the dark key.
    auto* button = new DrawableButton ("up", DrawableButton::ImageOnButtonBackground);
    Path arrow;
    // The arrow runs from (50, 100) up to (50, 0), with a 40-unit shaft and a head 100 wide and 50
    // long. The DrawableButton scales it to the button, so only these proportions matter.
    arrow.addArrow ({ 50.0f, 100.0f, 50.0f, 0.0f }, 40.0f, 100.0f, 50.0f);
    DrawablePath image;
    image.setFill (dialogGlyph);
    image.setPath (arrow);
    button->setImages (&image);
    return button;
}

void CustomLookAndFeel::drawButtonText (Graphics& g, TextButton& button, bool isOver, bool isDown)
{
    // Alert buttons use the same caption drawing as the panel's menu buttons. Other buttons keep
    // the V2 text drawing.
    if (isAlertButton (button))
        MenuComponentButton::drawCaption (g, button.getButtonText(), button.getLocalBounds(), button.isEnabled());
    else
        LookAndFeel_V2::drawButtonText (g, button, isOver, isDown);
}

//==============================================================================
void CustomLookAndFeel::drawScrollbarButton (Graphics& g, ScrollBar&, int, int, int direction, bool, bool isMouseOver, bool isButtonDown)
{
    // Rows follow JUCE's direction codes (0 up, 1 right, 2 down, 3 left). Columns are normal,
    // over, down.
    static constexpr SkinImageId images[4][3] {
        { SkinImageId::scrollUpNormal,    SkinImageId::scrollUpOver,    SkinImageId::scrollUpDown },
        { SkinImageId::scrollRightNormal, SkinImageId::scrollRightOver, SkinImageId::scrollRightDown },
        { SkinImageId::scrollDownNormal,  SkinImageId::scrollDownOver,  SkinImageId::scrollDownDown },
        { SkinImageId::scrollLeftNormal,  SkinImageId::scrollLeftOver,  SkinImageId::scrollLeftDown },
    };

    // An unknown direction draws nothing rather than reading outside the table.
    if (direction < 0 || direction > 3)
        return;

    // Pressed takes priority over hover.
    const auto state = isButtonDown ? 2 : isMouseOver ? 1 : 0;
    g.drawImageAt (SkinImages::get (images[direction][state]), 0, 0);
}

void CustomLookAndFeel::drawScrollbar (Graphics& g, ScrollBar&, int x, int y, int width, int height, bool vertical,
                                       int thumbStart, int thumbSize, bool isMouseOver, bool isDragging)
{
    // Index into the thumb tables: 0 normal, 1 over, 2 dragging.
    const auto state = isDragging ? 2 : isMouseOver ? 1 : 0;

    if (vertical)
    {
        static constexpr SkinImageId thumbs[] { SkinImageId::scrollThumbVertical, SkinImageId::scrollThumbVerticalOver,
                                                SkinImageId::scrollThumbVerticalDown };
        // The track is stretched from the origin and extends 30 pixels past the given length along
        // the scrolling axis. The thumb is inset one pixel on each side across the track.
        SkinImages::drawStretched (g, SkinImages::get (SkinImageId::scrollTrackVertical), { 0, 0, width, height + 30 });
        SkinImages::drawStretched (g, SkinImages::get (thumbs[state]), { x + 1, thumbStart, width - 2, thumbSize });
    }
    else
    {
        static constexpr SkinImageId thumbs[] { SkinImageId::scrollThumbHorizontal, SkinImageId::scrollThumbHorizontalOver,
                                                SkinImageId::scrollThumbHorizontalDown };
        // The horizontal case mirrors the vertical one, with the 30-pixel extension on the width.
        SkinImages::drawStretched (g, SkinImages::get (SkinImageId::scrollTrackHorizontal), { 0, 0, width + 30, height });
        SkinImages::drawStretched (g, SkinImages::get (thumbs[state]), { thumbStart, y + 1, thumbSize, height - 2 });
    }
}

int CustomLookAndFeel::getDefaultScrollbarWidth()
{
    return 10;
}

//==============================================================================
void CustomLookAndFeel::drawPopupMenuBackground (Graphics& g, int width, int height)
{
    // Dark like the panel's own menus, with their edge.
    g.fillAll (findColour (PopupMenu::backgroundColourId));
    // The inset bevel traces the menu's outer edge.
    drawInsetBevel (g, { 0, 0, width, height });
}

void CustomLookAndFeel::drawPopupMenuItem (Graphics& g, const Rectangle<int>& area, bool isSeparator, bool isActive,
                                           bool isHighlighted, bool isTicked, bool hasSubMenu, const String& text,
                                           const String& shortcutKeyText, const Drawable* icon, const Colour* textColour)
{
    if (isSeparator)
    {
        drawMenuSeparator (g, area);
        return;
    }

    // Origin, colour, opacity and font all change below. Restoring the state keeps them from
    // leaking into the next item.
    const Graphics::ScopedSaveState state (g);
    g.setOrigin (area.getPosition());
    const auto width = area.getWidth();
    const auto height = area.getHeight();

    if (isHighlighted)
    {
        g.setColour (findColour (PopupMenu::highlightedBackgroundColourId));
        // The highlight is inset one pixel on each side.
        g.fillRect (1, 1, width - 2, height - 2);
        g.setColour (findColour (PopupMenu::highlightedTextColourId));
    }
    else
    {
        // A colour supplied for this item overrides the menu's text colour.
        g.setColour (textColour != nullptr ? *textColour : findColour (PopupMenu::textColourId));
    }

    // The opacity applies to everything drawn after it: the icon or tick, the text, the shortcut
    // and the submenu arrow.
    if (! isActive)
        g.setOpacity (0.3f);

    // A language's name is shown in that language's own typeface.
    const auto language = LanguageTypefaces::languageNamed (text);
    auto font = language.has_value() ? LanguageTypefaces::fontFor (*language, 17.0f) : getPopupMenuFont();
    // The font is capped so that text is at most 1/1.3 of the item's height. For example, a
    // 20-pixel item limits the font to about 15.4, so a 17-pixel font shrinks.
    const auto maxHeight = (float) height / 1.3f;

    if (font.getHeight() > maxHeight)
        font.setHeight (maxHeight);

    g.setFont (font);

    // The text starts at 1.25 × the item's height, using integer arithmetic. For example, a
    // 22-pixel item gives 27, and the icon area is then 23 × 20 starting at (2, 1).
    const auto leftBorder = height * 5 / 4;
    const Rectangle<float> iconArea (2.0f, 1.0f, (float) (leftBorder - 4), (float) (height - 2));

    if (icon != nullptr)
    {
        icon->drawWithin (g, iconArea, RectanglePlacement::centred | RectanglePlacement::onlyReduceInSize, 1.0f);
    }
    else if (isTicked)
    {
        const auto tick = getTickShape (1.0f);
        // The tick is scaled into the icon area with its proportions kept.
        g.fillPath (tick, tick.getTransformToScaleToFit (iconArea, true));
    }

    // A single line that may squeeze to 70% width before being shortened.
    g.drawFittedText (text, leftBorder, 0, width - leftBorder - 4, height, Justification::centredLeft, 1, 0.7f);

    if (shortcutKeyText.isNotEmpty())
    {
        // The shortcut uses the item's font at 75% height and 95% width, right-aligned 8 pixels
        // from the edge, over the same band as the text.
        auto shortcutFont = font;
        shortcutFont.setHeight (font.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale (0.95f);
        g.setFont (shortcutFont);
        g.drawText (shortcutKeyText, leftBorder, 0, width - leftBorder - 8, height, Justification::centredRight, true);
    }

    if (hasSubMenu)
    {
        // The arrow's size comes from the menu font's ascent, not from the item's own font. It is
        // a right-pointing triangle 0.6 as wide as it is tall, starting at x = width − 4 − arrowH.
        const auto arrowH = 0.6f * getPopupMenuFont().getAscent();
        const auto x = (float) width - 4.0f - arrowH;
        const auto halfH = (float) height * 0.5f;
        Path arrow;
        arrow.addTriangle (x, halfH - arrowH * 0.5f, x, halfH + arrowH * 0.5f, x + arrowH * 0.6f, halfH);
        g.fillPath (arrow);
    }
}

Font CustomLookAndFeel::getPopupMenuFont()
{
    return skinFont (17.0f);
}

//==============================================================================
void CustomLookAndFeel::drawMenuBarBackground (Graphics&, int, int, bool, MenuBarComponent&)
{
}

Font CustomLookAndFeel::getMenuBarFont (MenuBarComponent& menuBar, int, const String&)
{
    // The menu bar font is 70% of the bar's height.
    return skinFont ((float) menuBar.getHeight() * 0.7f);
}

void CustomLookAndFeel::drawMenuBarItem (Graphics& g, int width, int height, int itemIndex, const String& itemText,
                                         bool isMouseOverItem, bool isMenuOpen, bool, MenuBarComponent& menuBar)
{
    if (isMouseOverItem || isMenuOpen)
    {
        // A translucent dark fill with a raised bevel (light top-left, dark bottom-right) marks
        // the hovered or open item. Otherwise the bar's background shows through.
        g.fillAll (Colour (0x32080c1f));
        drawBevel (g, { 0, 0, width, height }, Colour (185, 185, 185), Colour (41, 41, 41));
    }

    g.setFont (getMenuBarFont (menuBar, itemIndex, itemText));
    // A black copy one pixel down and right acts as a shadow beneath the near-white text.
    g.setColour (Colours::black);
    g.drawFittedText (itemText, 1, 1, width - 1, height - 1, Justification::centred, 1, 0.7f);
    g.setColour (Colour (248, 248, 248));
    g.drawFittedText (itemText, 0, 0, width, height, Justification::centred, 1, 0.7f);
}

//==============================================================================
const Image& CustomLookAndFeel::pickComboImage (ComboBox& box, bool isButtonDown, const Image* images)
{
    // Chooses from four images in the order the constructor loads them. Disabled beats pressed,
    // which beats focus or hover, which beats normal. The array must have all four entries.
    if (! box.isEnabled())
        return images[3];

    if (isButtonDown)
        return images[2];

    if (box.hasKeyboardFocus (true) || box.isMouseOver (true))
        return images[1];

    return images[0];
}

void CustomLookAndFeel::drawComboBox (Graphics& g, int width, int height, bool isButtonDown, int, int, int, int, ComboBox& box)
{
    // The arrow image sits at a fixed offset of 18 pixels left and 19 pixels up from the
    // bottom-right corner, whatever the box's size.
    g.fillAll (box.findColour (ComboBox::backgroundColourId));
    drawInsetBevel (g, { 0, 0, width, height });
    g.drawImageAt (pickComboImage (box, isButtonDown, comboArrows), width - 18, height - 19);

    // The focus highlight is stretched over the text part, leaving the right 20 pixels to the
    // arrow.
    if (box.isEnabled() && box.hasKeyboardFocus (true))
        SkinImages::drawStretched (g, comboFocusHighlight, { 2, 1, width - 20, height - 2 });
}

Font CustomLookAndFeel::getComboBoxFont (ComboBox& box)
{
    // The combo font is 85% of the box height, capped at 15. For example, a height of 16 gives
    // 13.6, and 24 gives 15.
    return skinFont (jmin ((float) box.getHeight() * 0.85f, 15.0f));
}

//==============================================================================
void CustomLookAndFeel::drawLinearSlider (Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                                          float maxSliderPos, Slider::SliderStyle style, Slider& slider)
{
    // Bar styles are drawn entirely by LookAndFeel_V2.
    if (style == Slider::LinearBar || style == Slider::LinearBarVertical)
    {
        LookAndFeel_V2::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
        return;
    }

    // The background colour comes first, then the track, then the thumb on top.
    g.fillAll (slider.findColour (Slider::backgroundColourId));
    drawLinearSliderBackground (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
    drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

void CustomLookAndFeel::drawLinearSliderBackground (Graphics& g, int x, int y, int width, int height, float sliderPos,
                                                    float minSliderPos, float maxSliderPos, Slider::SliderStyle style, Slider& slider)
{
    // The horizontal track image is drawn unscaled at the origin. Two- and three-value horizontal
    // sliders get no track here, and every other style falls back to V2.
    if (style == Slider::LinearHorizontal)
        g.drawImageAt (sliderTrack, 0, 0);
    else if (style != Slider::TwoValueHorizontal && style != Slider::ThreeValueHorizontal)
        LookAndFeel_V2::drawLinearSliderBackground (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

void CustomLookAndFeel::drawLinearSliderThumb (Graphics& g, int x, int y, int width, int height, float sliderPos,
                                               float minSliderPos, float maxSliderPos, Slider::SliderStyle style, Slider& slider)
{
    // Focus, a pressed mouse, hover or drag each light the thumb, but only while the slider is
    // enabled.
    const bool highlighted = slider.isEnabled()
                          && (slider.hasKeyboardFocus (false) || slider.isMouseButtonDown() || slider.isMouseOverOrDragging());

    switch (style)
    {
        case Slider::LinearHorizontal:
            // The thumb image is shifted 7.5 pixels left of the slider position, truncated to a
            // whole pixel.
            g.drawImageAt (highlighted ? sliderThumbHighlighted : sliderThumb, (int) (sliderPos - 7.5f), 0);
            break;

        case Slider::ThreeValueHorizontal:
            // Sliders in the left part of their parent point right, the others left.
            drawValueThumb (g, (int) sliderPos, slider.getX() < 126, highlighted);
            break;

        case Slider::TwoValueHorizontal:
        {
            // The range bar is drawn 5 pixels high at y 8, from 4 pixels right of the minimum over
            // the distance to the maximum. It is left out when both ends truncate to the same
            // pixel. Each thumb's left edge sits at its position.
            const auto minX = (int) minSliderPos;
            const auto maxX = (int) maxSliderPos;

            if (minX != maxX)
                SkinImages::drawStretched (g, SkinImages::get (SkinImageId::rangeBar), { minX + 4, 8, maxX - minX, 5 });

            g.drawImageAt (SkinImages::get (highlighted ? SkinImageId::rangeThumbMinHighlighted : SkinImageId::rangeThumbMin), minX, 0);
            g.drawImageAt (SkinImages::get (highlighted ? SkinImageId::rangeThumbMaxHighlighted : SkinImageId::rangeThumbMax), maxX, 0);
            break;
        }

        case Slider::LinearVertical:
        case Slider::LinearBar:
        case Slider::LinearBarVertical:
        case Slider::Rotary:
        case Slider::RotaryHorizontalDrag:
        case Slider::RotaryVerticalDrag:
        case Slider::RotaryHorizontalVerticalDrag:
        case Slider::IncDecButtons:
        case Slider::TwoValueVertical:
        case Slider::ThreeValueVertical:
        default:
            LookAndFeel_V2::drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
            break;
    }
}

// Normal thumbs use the images cached by the constructor, while highlighted ones are fetched on
// each draw. leftHand selects the Left image of either pair.
void CustomLookAndFeel::drawValueThumb (Graphics& g, int x, bool leftHand, bool highlighted)
{
    const auto image = highlighted ? SkinImages::get (leftHand ? SkinImageId::valueThumbLeftHighlighted
                                                               : SkinImageId::valueThumbRightHighlighted)
                                   : (leftHand ? valueThumbLeft : valueThumbRight);
    g.drawImageAt (image, x, 0);
}

Label* CustomLookAndFeel::createSliderTextBox (Slider& slider)
{
    auto* label = new ::SliderLabelComp();  // ours, not the framework's private class of that name
    // On a LinearBar slider the label background is transparent so the bar shows through, and the
    // editor's background is 70% opaque.
    const bool bar = slider.getSliderStyle() == Slider::LinearBar;

    label->setJustificationType (Justification::centred);
    label->setColour (Label::textColourId, slider.findColour (Slider::textBoxTextColourId));
    label->setColour (TextEditor::textColourId, slider.findColour (Slider::textBoxTextColourId));
    label->setColour (Label::backgroundColourId, bar ? Colours::transparentBlack : slider.findColour (Slider::textBoxBackgroundColourId));
    label->setColour (TextEditor::backgroundColourId, slider.findColour (Slider::textBoxBackgroundColourId).withAlpha (bar ? 0.7f : 1.0f));
    label->setColour (Label::outlineColourId, slider.findColour (Slider::textBoxOutlineColourId));
    label->setColour (TextEditor::outlineColourId, slider.findColour (Slider::textBoxOutlineColourId));
    return label;
}

//==============================================================================
void CustomLookAndFeel::fillResizableWindowBackground (Graphics& g, int w, int h, const BorderSize<int>&, ResizableWindow& window)
{
    // The full-screen layout is used only when the window is both full screen and on the desktop.
    drawWindowBackground (g, w, h, window.isFullScreen() && window.isOnDesktop());
}

void CustomLookAndFeel::drawWindowBackground (Graphics& g, int w, int h, bool fullScreen)
{
    // Black shows wherever the pieces below leave gaps.
    g.fillAll (Colours::black);

    // Binds the nine pieces in the order the constructor loaded them.
    const auto& [topLeft, top, topRight, middleLeft, middle, middleRight, bottomLeft, bottom, bottomRight] = windowPieces;
    const Image* bottomPieces[] { &bottomLeft, &bottom, &bottomRight };

    if (fullScreen)
    {
        // The middle column only, without the title-bar rows and the lower edge.
        const auto width = jmax (w, backgroundWidth);
        const auto stretch = jmax (0, h - 701);
        drawRows (g, top, { 0, 0, width, 364 }, 32, 364);
        SkinImages::drawStretched (g, middle, { 0, 364, width, stretch });
        drawRows (g, bottom, { 0, 364 + stretch, width, 336 }, 0, 336);
        return;
    }

    // The centre is at least backgroundWidth − 20 wide. For example, w = 800 gives 780 if that is
    // larger. The right column is always placed at w − 10.
    const auto centreWidth = jmax (backgroundWidth - 2 * sideWidth, w - 2 * sideWidth);
    const int columnX[] { 0, sideWidth, w - sideWidth };
    const int columnW[] { sideWidth, centreWidth, sideWidth };

    // Corner pieces are drawn at their own size. Only the top edge is stretched across the centre.
    g.drawImageAt (topLeft, 0, 0);
    SkinImages::drawStretched (g, top, { sideWidth, 0, centreWidth, topRowHeight });
    g.drawImageAt (topRight, w - sideWidth, 0);

    // Middle rows appear only when the window is taller than the background, and fill h −
    // backgroundHeight pixels below the top row.
    if (h >= backgroundHeight + 1)
    {
        const Image* middlePieces[] { &middleLeft, &middle, &middleRight };

        for (int i = 0; i < 3; ++i)
            SkinImages::drawStretched (g, *middlePieces[i], { columnX[i], topRowHeight, columnW[i], h - backgroundHeight });
    }

    if (h >= backgroundHeight)
    {
        // The bottom row's top sits at h − 342.
        const auto y = h - (bottomRowHeight + 1);
        g.drawImageAt (bottomLeft, 0, y);
        SkinImages::drawStretched (g, bottom, { sideWidth, y, centreWidth, bottomRowHeight });
        g.drawImageAt (bottomRight, w - sideWidth, y);
    }
    else
    {
        // A short window shows the top of the bottom row cut off, then its last five rows (the edge).
        const auto shown = jmax (0, h - 402);

        for (int i = 0; i < 3; ++i)
        {
            drawRows (g, *bottomPieces[i], { columnX[i], topRowHeight, columnW[i], shown }, 0, shown);
            drawRows (g, *bottomPieces[i], { columnX[i], topRowHeight + shown, columnW[i], 5 }, 336, 5);
        }
    }
}

void CustomLookAndFeel::drawDocumentWindowTitleBar (DocumentWindow& window, Graphics& g, int w, int h, int titleSpaceX,
                                                    int titleSpaceW, const Image* icon, bool drawTitleTextOnLeft)
{
    // No background: the window background shows through.
    const bool isActive = window.isActiveWindow();
    const auto font = skinFont (15.0f);
    const auto& title = window.getName();

    // The width covers the title plus 16 for an icon, capped at the title space.
    auto textW = jmin (titleSpaceW, font.getStringWidth (title) + (icon != nullptr ? 16 : 0));
    // Centred in the whole bar width, but never left of the title space. Then it is pulled left if
    // it would pass the space's right end. For example, space x 10 to 330 and a 300-wide title
    // give 50, which is pulled back to 30.
    auto textX = drawTitleTextOnLeft ? titleSpaceX : jmax (titleSpaceX, (w - textW) / 2);

    if (textX + textW > titleSpaceX + titleSpaceW)
        textX = titleSpaceX + titleSpaceW - textW;

    if (icon != nullptr)
    {
        g.setOpacity (isActive ? 1.0f : 0.6f);
        // The icon is vertically centred as a 16-pixel image. The text then starts 22 pixels
        // later, though only 16 were reserved for it.
        g.drawImageAt (*icon, textX, (h - 16) / 2);
        textW -= 16;
        textX += 22;
    }

    // A text colour set on the window or on this look-and-feel wins. Otherwise the colour
    // contrasts with the window background, more strongly when active.
    if (window.isColourSpecified (DocumentWindow::textColourId) || isColourSpecified (DocumentWindow::textColourId))
        g.setColour (window.findColour (DocumentWindow::textColourId));
    else
        g.setColour (window.getBackgroundColour().contrasting (isActive ? 0.7f : 0.4f));

    g.setFont (font);
    g.drawText (title, textX, 0, textW, h, Justification::centredLeft, true);
}

Button* CustomLookAndFeel::createDocumentWindowButton (int buttonType)
{
    const Image* images = nullptr;
    const char* name = nullptr;

    // Unknown button types return nullptr, so no button is made for them.
    switch (buttonType)
    {
        case DocumentWindow::closeButton:    images = closeImages;    name = "close";    break;
        case DocumentWindow::minimiseButton: images = minimiseImages; name = "minimise"; break;
        case DocumentWindow::maximiseButton: images = maximiseImages; name = "maximise"; break;
        default:                             return nullptr;
    }

    auto* button = new ImageButton (name);
    // The images keep their proportions and are neither resized nor rescaled with the button. The
    // final 0.3 is the hit-test alpha threshold, so clicks count only where an image is more than
    // 30% opaque.
    button->setImages (false, false, true,
                       images[0], 1.0f, Colours::transparentBlack,
                       images[1], 1.0f, Colours::transparentBlack,
                       images[2], 1.0f, Colours::transparentBlack,
                       0.3f);
    return button;
}

void CustomLookAndFeel::positionDocumentWindowButtons (DocumentWindow&, int titleBarX, int titleBarY, int titleBarW, int,
                                                       Button* minimiseButton, Button* maximiseButton, Button* closeButton, bool)
{
    const auto place = [&] (Button* button, int fromRight)
    {
        if (button != nullptr)
            button->setBounds (titleBarX + titleBarW - fromRight, titleBarY + 4, 23, 23);
    };

    place (closeButton, 26);
    place (maximiseButton, 49);
    place (minimiseButton, 72);
}

//==============================================================================
void CustomLookAndFeel::drawBevel (Graphics& g, Rectangle<int> area, Colour topLeft, Colour bottomRight)
{
    // Images drawn afterwards take the current colour's opacity: leave it as it was.
    const Graphics::ScopedSaveState state (g);
    // The top row spans the full width, with the left column beneath it. The bottom row starts one
    // pixel in and the right column stops above the bottom row. For example, in a 100 × 20 area
    // the corners (99, 0) and (0, 19) take the top-left colour.
    g.setColour (topLeft);
    g.fillRect (area.getX(), area.getY(), area.getWidth(), 1);
    g.fillRect (area.getX(), area.getY() + 1, 1, area.getHeight() - 1);
    g.setColour (bottomRight);
    g.fillRect (area.getX() + 1, area.getBottom() - 1, area.getWidth() - 1, 1);
    g.fillRect (area.getRight() - 1, area.getY() + 1, 1, area.getHeight() - 2);
}

void CustomLookAndFeel::drawInsetBevel (Graphics& g, Rectangle<int> area)
{
    // Dark top-left and light bottom-right make the area look sunk in. drawMenuBarItem passes the
    // opposite pair for a raised look.
    drawBevel (g, area, bevelTopLeft, bevelBottomRight);
}

void CustomLookAndFeel::drawMenuSeparator (Graphics& g, Rectangle<int> area)
{
    // Two one-pixel lines, dark then light, inset 5.5 pixels from each side at the item's vertical
    // middle, form an etched groove.
    const auto x0 = (float) area.getX() + 5.5f;
    const auto x1 = (float) area.getRight() - 5.5f;
    const auto y = (float) (area.getY() + area.getHeight() / 2);
    g.setColour (Colour (0x33000000));
    g.fillRect (x0, y, x1 - x0, 1.0f);
    g.setColour (Colour (0x66ffffff));
    g.fillRect (x0, y + 1.0f, x1 - x0, 1.0f);
}
