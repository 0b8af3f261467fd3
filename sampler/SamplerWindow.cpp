/*
 * The sampler tool window: it lays out the slot tiles, hosts at most one slot editor, and sends
 * every slot change through SamplerTiles into the document, then runs the temporary-file build
 * behind a modal progress window before the host commits. Tiles are created by the first build run
 * and placed by resized() from their index alone. Keyboard focus belongs either to the tiles or to
 * an open editor: setSlotsWantFocus(false) while an editor is open, true once it closes.
 * broughtToFront() saves and drives the main window's breadcrumb, and closeButtonPressed()
 * restores it.
 */
#include "sampler/SamplerWindow.h"

#include "sampler/SampleComponent.h"
#include "sampler/SamplePanel.h"
#include "sampler/SamplerPanelHost.h"
#include "sampler/SamplerProgressWindow.h"

namespace
{
// Tile places in the content: four columns, four bank rows and the spare row.
constexpr int firstTileX = 91, tileColumnPitch = 130;
// Row r, column c sits at (91 + 130·c, 3 + 94·r).
constexpr int firstTileY = 3, tileRowPitch = 94;
// One row per bank plus the spare row, which also holds the DELETE tile.
constexpr int numTileRows = numSamplerBanks + 1;
} // namespace

SamplerWindow::SamplerWindow()
    : ToolWindow ("Sampler Window", titleBarHeight),
      panelHost (std::make_unique<SamplerPanelHost> (*this))
{
    // The look and feel gets the working copies before it is installed, so it can draw the bank
    // gauges from its first paint.
    lookAndFeel.setTiles (&tiles);
    setLookAndFeel (&lookAndFeel);

    // The content never takes the keyboard itself, so focus lands on a tile or on the editor.
    content.setWantsKeyboardFocus (false);
    PanelHost::attach (content, panelHost.get());
    // Non-owned because content is a member: the window must not delete it.
    setContentNonOwned (&content, false);
    centreWithSize (windowWidth, windowHeight);
}

SamplerWindow::~SamplerWindow()
{
    // The editor and the tiles are deleted first, while the panel host, the content and the look
    // and feel they were set up with are still attached.
    removeEditor();
    tilePanels.clear();
    PanelHost::attach (content, nullptr);
    clearContentComponent();
    setLookAndFeel (nullptr);
}

DeviceSettings* SamplerWindow::document() const
{
    // Null while no host is injected; every edit path returns early on null.
    return host != nullptr ? &host->getCurrentDocument() : nullptr;
}

bool SamplerWindow::noteMouseMove (juce::Point<int> screenPosition)
{
    return panelHost->getPointerState().noteMouseMove (screenPosition);
}

SamplePanel* SamplerWindow::getTile (int index) const
{
    // OwnedArray's operator[] yields nullptr for an index out of range, so getTile(-1), or any
    // index before the tiles exist, is null.
    return tilePanels[index];
}

void SamplerWindow::resized()
{
    ToolWindow::resized();

    for (auto* tile : tilePanels)
    {
        // Placement follows from the index alone: with four slots per bank, index 6 gives row 1
        // and column 2, so the tile sits at (351, 97).
        const auto row = tile->getIndex() / slotsPerBank, column = tile->getIndex() % slotsPerBank;
        tile->setTopLeftPosition (firstTileX + tileColumnPitch * column, firstTileY + tileRowPitch * row);
    }

    if (editor != nullptr)
        editor->setTopLeftPosition (SampleComponent::leftInWindow, SampleComponent::topInWindow);
}

//==============================================================================
void SamplerWindow::createTiles()
{
    for (int row = 0; row < numTileRows; ++row)
    {
        for (int column = 0; column < slotsPerBank; ++column)
        {
            auto* tile = tilePanels.add (new SamplePanel (row, column, *this));
            content.addAndMakeVisible (tile);
        }
    }

    // Places the new tiles at once, because no resize may follow.
    resized();
}

void SamplerWindow::repaintTiles()
{
    for (auto* tile : tilePanels)
        tile->repaint();

    // The bank gauges are part of the window's background.
    repaint();
}

bool SamplerWindow::createTemporaryFiles (bool reshow)
{
    auto* doc = document();
    bool wentThrough = false;

    // A run asked for while one runs (from inside its modal loop) would find the same document.
    if (doc != nullptr && ! runningFiles)
    {
        // The ScopedValueSetter resets the flag on every way out of this block, including an
        // exception.
        const juce::ScopedValueSetter<bool> running (runningFiles, true);

        // Every tile exists before the first run starts, so even a cancelled one leaves all twenty.
        if (tilePanels.isEmpty())
            createTiles();

        {
            // The progress window is centred on this window only while it shows. The model chunk
            // is read only on the first build, while builtOnce is still false.
            SamplerProgressWindow progress (isShowing() ? this : nullptr, temporaryFiles, *doc, tiles, ! builtOnce,
                                            [this] (int slot)
                                            {
                                                if (auto* tile = getTile (slot))
                                                    tile->repaint();

                                                repaint();
                                            });
            // False for a Cancel seen while the worker still ran, whether or not it stopped a slot.
            wentThrough = progress.runModally() && ! progress.getResult().cancelled;
        }

        // After the modal run, any slot the run never published takes the document's record again
        // and drops a file that no longer matches it.
        temporaryFiles.settle (*doc, tiles);
    }

    // Reshowing happens even when no run took place (no document, or a nested call).
    if (reshow)
        setVisible (true);

    repaintTiles();

    // Adopting happens once, after the first run that had a document, even if that run was
    // cancelled. host is non-null here because doc came from it.
    if (doc != nullptr && ! builtOnce)
    {
        builtOnce = true;
        host->adoptCurrentAsLastSent();
    }

    return wentThrough;
}

juce::File SamplerWindow::getTemporaryFile (int slotIndex) const
{
    return temporaryFiles.getTemporaryFile (slotIndex);
}

SamplerTemporaryFiles::SlotState SamplerWindow::getTemporaryFileState (int slotIndex) const
{
    return temporaryFiles.getState (slotIndex);
}

void SamplerWindow::refreshAfterUndoRedo()
{
    // The edited slot is read before the run, because the editor is torn down and reopened
    // afterwards.
    const auto editedSlot = editor != nullptr ? editor->getSlotIndex() : -1;

    // The window is shown again only if it already was.
    createTemporaryFiles (isVisible());

    if (panel != nullptr)
        panel->refreshSamplerView();

    // The editor holds values of the slot as it was: it opens again on the restored one.
    if (editedSlot >= 0)
    {
        removeEditor();
        openSampleEditor (editedSlot);
    }
}

//==============================================================================
void SamplerWindow::focusCurrentSlot()
{
    if (editor == nullptr)
    {
        // With no editor open, tiles become focusable and the current tile grabs the focus.
        setSlotsWantFocus (true);
        return;
    }

    if (auto* tile = getTile (currentSlot))
    {
        tile->grabKeyboardFocus();
        tile->repaint();
    }
}

void SamplerWindow::setSlotsWantFocus (bool shouldWantFocus)
{
    for (auto* tile : tilePanels)
        tile->setWantsKeyboardFocus (shouldWantFocus);

    if (auto* tile = getTile (currentSlot); tile != nullptr && shouldWantFocus)
    {
        tile->grabKeyboardFocus();
        tile->repaint();
    }
}

void SamplerWindow::setCurrentSlot (int index)
{
    // The index is clamped, so the DELETE tile (numSelectable and above) can never be current:
    // setCurrentSlot(99) selects numSelectable - 1.
    index = juce::jlimit (0, SamplerTiles::numSelectable - 1, index);
    const auto previous = currentSlot;
    currentSlot = index;

    if (auto* tile = getTile (index))
    {
        // Focus is taken only while tiles want it, so an open editor keeps the keyboard.
        if (tile->getWantsKeyboardFocus())
            tile->grabKeyboardFocus();

        tile->repaint();
    }

    // The old tile is repainted so its highlight goes.
    if (auto* old = getTile (previous))
        old->repaint();

    content.repaint();
}

// SamplerTiles computes the neighbour, and setCurrentSlot still clamps it.
void SamplerWindow::selectNextSlot()        { setCurrentSlot (tiles.nextSlot (currentSlot)); }
void SamplerWindow::selectPreviousSlot()    { setCurrentSlot (tiles.previousSlot (currentSlot)); }
void SamplerWindow::selectSlotAbove()       { setCurrentSlot (tiles.slotAbove (currentSlot)); }
void SamplerWindow::selectSlotBelow()       { setCurrentSlot (tiles.slotBelow (currentSlot)); }

void SamplerWindow::goBack()
{
    if (editor != nullptr)
        closeEditor();
    else
        closeButtonPressed();
}

void SamplerWindow::openCurrentSlot()
{
    openSampleEditor (currentSlot);
}

bool SamplerWindow::openSampleEditor (int index)
{
    // Only one editor exists at a time, and SamplerTiles decides which slots may open one.
    if (editor != nullptr || ! tiles.canOpenEditor (index))
        return false;

    auto model = tiles.createEditorModel (index);

    if (model == nullptr)
        return false;

    if (breadcrumb != nullptr)
        breadcrumb->showSlot (SamplerTiles::slotName (index));

    editor = std::make_unique<SampleComponent> (*this, std::move (model));
    editor->setTopLeftPosition (SampleComponent::leftInWindow, SampleComponent::topInWindow);
    content.addAndMakeVisible (editor.get());

    // Tiles stop taking the focus, so the keys go to the editor.
    setSlotsWantFocus (false);
    editor->focusFirstControl();
    repaintTiles();
    return true;
}

bool SamplerWindow::openSlot (int slotIndex)
{
    // Anything unsaved in an open editor is discarded, not stored.
    removeEditor();
    return openSampleEditor (slotIndex);
}

void SamplerWindow::removeEditor()
{
    if (editor == nullptr)
        return;

    // The editor is detached from content before it is deleted.
    content.removeChildComponent (editor.get());
    editor.reset();
    repaintTiles();
}

void SamplerWindow::closeEditor()
{
    // The breadcrumb drops the slot step back to the sampler level before the editor goes.
    if (breadcrumb != nullptr)
        breadcrumb->showSampler();

    removeEditor();
    setSlotsWantFocus (true);
}

void SamplerWindow::focusEditor()
{
    if (editor != nullptr)
        editor->focusFirstControl();
}

//==============================================================================
void SamplerWindow::afterSlotEdit()
{
    // The order is: mark modified, refresh the panel's names, run the build (which writes the
    // settled records into the document), and only then commit, so the commit holds the settled
    // records.
    if (host != nullptr)
        host->setSamplerModified();

    if (panel != nullptr)
        panel->refreshSamplerView();

    createTemporaryFiles (true);

    if (host != nullptr)
        host->commitSettingsChange();
}

void SamplerWindow::clearSlot (int index)
{
    auto* doc = document();

    // Edits are refused while an editor is open. The index must be below the DELETE tile.
    if (editor != nullptr || doc == nullptr || index < 0 || index >= SamplerTiles::deleteTile)
        return;

    tiles.clearSlot (index, *doc);
    afterSlotEdit();
}

void SamplerWindow::dropTile (int source, int target, bool copy)
{
    auto* doc = document();

    if (editor != nullptr || doc == nullptr)
        return;

    // When the drop changed nothing, the tiles are only repainted.
    if (tiles.dropTile (source, target, copy, *doc))
        afterSlotEdit();
    else
        repaintTiles();
}

void SamplerWindow::dropFiles (int index, const juce::StringArray& files)
{
    auto* doc = document();

    if (editor != nullptr || doc == nullptr || files.isEmpty())
        return;

    // Paths from the desktop are absolute; anything else names no file we could read.
    const auto path = files[0];
    // A relative path becomes File(), and SamplerTiles decides what to do with it.
    const auto file = juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
    const auto drop = tiles.dropFile (index, file, *doc);

    // A refused drop leaves the document untouched: no alert, no run, no commit.
    if (drop.refused)
    {
        repaintTiles();
        return;
    }

    // An accepted drop may still carry a warning, shown before the run.
    if (const auto alert = drop.acceptance.alert(); alert.has_value() && host != nullptr)
        host->showAlert (*alert, AlertKind::warning);

    if (drop.changedSlot())
    {
        host->setSamplerModified();

        if (panel != nullptr)
            panel->refreshSamplerView();
    }

    // Without a run, the slots on disk are unchanged and only the tiles are redrawn.
    if (drop.needsRun())
    {
        createTemporaryFiles (true);
        host->commitSettingsChange();
    }
    else
    {
        repaintTiles();
    }
}

void SamplerWindow::storeEditor()
{
    auto* doc = document();

    if (editor == nullptr || doc == nullptr)
        return;

    // The preview stops before the model is stored and the files are rebuilt.
    editor->stopPreview();

    // The store may clear a slot whose WAV is unsupported; the user is warned, and the cleared
    // slot still goes through the run and the commit.
    if (tiles.storeEditor (editor->getModel(), *doc) == SlotEditorModel::StoreResult::clearedUnsupported)
        host->showAlert (UserMessage::unsupportedWav, AlertKind::warning);

    createTemporaryFiles (true);
    host->commitSettingsChange();
    host->setSamplerModified();

    if (panel != nullptr)
        panel->refreshSamplerView();
}

void SamplerWindow::buttonClicked (juce::Button* button)
{
    if (editor == nullptr || button == nullptr)
        return;

    // OK stores and then closes, Cancel only closes, and any other button is ignored.
    if (button == &editor->getOkButton())
        storeEditor();
    else if (button != &editor->getCancelButton())
        return;

    closeEditor();
}

bool SamplerWindow::keyPressed (const juce::KeyPress& key)
{
    // Keys that reach the window itself (no control holds the keyboard) go where they would have.
    if (editor != nullptr)
        return editor->handleKey (key, nullptr);

    if (auto* tile = getTile (currentSlot))
        return tile->keyPressed (key);

    return false;
}

//==============================================================================
void SamplerWindow::broughtToFront()
{
    // A restacking that the window system reports only after the window was closed must not put
    // the sampler's path back on the breadcrumb (nor save the panel's path over the one put back).
    if (drivingBreadcrumb || ! isVisible())
        return;

    const juce::ScopedValueSetter<bool> driving (drivingBreadcrumb, true);

    if (breadcrumb != nullptr)
    {
        // The bar is saved only when it shows some other path, so a second bring-to-front cannot
        // save the sampler's own path over the saved one.
        if (! breadcrumb->showsSampler())
        {
            breadcrumb->save();
            breadcrumbSaved = true;
        }

        breadcrumb->showSampler();

        if (editor != nullptr)
            breadcrumb->showSlot (SamplerTiles::slotName (editor->getSlotIndex()));
    }

    if (editor != nullptr)
    {
        setSlotsWantFocus (false);

        if (! editor->hasKeyboardFocus (true))
            editor->focusFirstControl();
    }
    else
    {
        setSlotsWantFocus (true);
    }

    // This runs while drivingBreadcrumb is still true, so activeWindowStatusChanged() does not
    // reorder the windows a second time.
    if (host != nullptr)
        host->keepToolWindowsInOrder();
}

void SamplerWindow::closeButtonPressed()
{
    ToolWindow::closeButtonPressed();
    // Closing discards an open editor without storing it.
    removeEditor();

    // A saved breadcrumb is restored exactly once. Without one, the panel goes back to the X-PAD
    // effect.
    if (breadcrumbSaved)
    {
        breadcrumbSaved = false;

        if (breadcrumb != nullptr)
            breadcrumb->restore();
    }
    else if (panel != nullptr)
    {
        panel->returnToXPadEffect();
    }
}

void SamplerWindow::focusGained (FocusChangeType)
{
    // The window itself never keeps the keyboard (it lands here when the system activates the window
    // before a control could take the focus): the editor or the current tile takes it.
    if (editor != nullptr)
    {
        // The editor takes the focus first; otherwise the current tile takes it only if tiles
        // currently want the focus.
        editor->focusFirstControl();
    }
    else if (auto* tile = getTile (currentSlot); tile != nullptr && tile->getWantsKeyboardFocus())
    {
        tile->grabKeyboardFocus();
        tile->repaint();
    }
}

void SamplerWindow::activeWindowStatusChanged()
{
    ToolWindow::activeWindowStatusChanged();

    // This is skipped while broughtToFront() is driving the breadcrumb, since that call reorders
    // the windows itself.
    if (isVisible() && isActiveWindow() && host != nullptr && ! drivingBreadcrumb)
        host->keepToolWindowsInOrder();
}
