/*
 * Runs one card export or import on the progress window's worker thread. The constructor keeps
 * everything the run needs, and run() hands it to a CardTransfer together with a cancel check and
 * a progress callback. The transfer's result is stored for takeResult() once runModally() returns.
 */
#include "app/MainProgressWindow.h"

MainProgressWindow::MainProgressWindow (juce::Component* owner, Mode modeToRun, const juce::String& title,
                                        const juce::File& root, CardTransfer::Options optionsToUse,
                                        const DeviceSettings& documentToUse, std::vector<juce::File> prepared,
                                        CardVolume& volumeToUse)
    : ModalProgressWindow (title, owner),
      mode (modeToRun), cardRoot (root), options (optionsToUse), document (documentToUse),
      preparedFiles (std::move (prepared)), volume (volumeToUse)
{
    // A quit before the worker starts leaves nothing written and nothing to report.
    result.outcome = CardTransfer::Outcome::cancelled;
}

void MainProgressWindow::run()
{
    // Cancel only raises threadShouldExit, which the transfer polls itself, so it ends on its own
    // and still returns a whole result.
    CardTransfer transfer (cardRoot, options, volume,
                           [this] { return threadShouldExit(); },
                           [this] (double progress) { setProgress (progress); });

    result = mode == Mode::exportToCard ? transfer.exportToCard (document, preparedFiles)
                                        : transfer.importFromCard (document);
}
