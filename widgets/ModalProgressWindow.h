#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A window with a progress bar and "Cancel" in front of a worker thread, modal while the worker runs.

    Cancel asks the worker to stop and waits for it however long the step it is in takes: the worker is
    never killed, so it finishes or removes the file it writes itself and leaves no lock held.

    A quit of the program (the message loop told to stop, as a signal from the system does) ends the
    window the way Cancel does. The framework's own runThread() is hidden: once a quit has come it
    dispatches nothing, so the window's timer, which alone ends its loop, never fires again and it
    waits forever.
*/
class ModalProgressWindow : public juce::ThreadWithProgressWindow
{
public:
    ModalProgressWindow (const juce::String& title, juce::Component* centreAround);

    /** Starts the worker and waits in the window until the worker has ended; false when it was
        cancelled, by the user or by a quit. Once the program quits, no worker is started at all. */
    bool runModally();

private:
    void threadComplete (bool userPressedCancel) override;

    using juce::ThreadWithProgressWindow::runThread;

    bool ended = false, cancelled = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModalProgressWindow)
};
