#include "widgets/ModalProgressWindow.h"

namespace
{
// Cancel waits for the worker however long its step takes.
constexpr int waitForWorkerWhenCancelled = -1;

// How long the loop runs between two looks at the worker.
constexpr int dispatchMilliseconds = 5;
} // namespace

ModalProgressWindow::ModalProgressWindow (const juce::String& title, juce::Component* centreAround)
    : juce::ThreadWithProgressWindow (title, true, true, waitForWorkerWhenCancelled, "Cancel", centreAround)
{
}

bool ModalProgressWindow::runModally()
{
    auto& messages = *juce::MessageManager::getInstance();

    if (messages.hasStopMessageBeenSent())
        return false;

    ended = cancelled = false;
    launchThread();

    while (! ended)
    {
        if (messages.runDispatchLoopUntil (dispatchMilliseconds))
            continue;

        // The program quits: stop the worker as Cancel does, here, since the window's timer will not.
        const bool stillRunning = isThreadRunning();
        stopThread (waitForWorkerWhenCancelled);

        if (auto* alert = getAlertWindow())
        {
            alert->exitModalState (0);
            alert->setVisible (false);
        }

        return ! stillRunning;
    }

    return ! cancelled;
}

void ModalProgressWindow::threadComplete (bool userPressedCancel)
{
    // The window's timer saw the worker end, or the window closed by Cancel.
    ended = true;
    cancelled = userPressedCancel;
}
