// A progress window whose program is told to quit while the worker writes: the window ends as Cancel
// ends it, after the file in hand, and no worker starts after the quit.

#include "widgets/ModalProgressWindow.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
/** A worker that writes "files" of several steps each and looks for a stop only between files. */
struct FileWritingWindow : ModalProgressWindow
{
    FileWritingWindow() : ModalProgressWindow ("Exporting...", nullptr) {}

    void run() override
    {
        ++runs;

        while (! threadShouldExit())
        {
            inFile = true;
            for (int step = 0; step < 5; ++step)
                juce::Thread::sleep (20);
            inFile = false;
            ++filesWritten;
        }
    }

    std::atomic<int> runs { 0 }, filesWritten { 0 };
    std::atomic<bool> inFile { false };
};

/** What went wrong, empty when nothing did. */
std::string quitWhileTheWorkerWrites()
{
    std::string faults;
    FileWritingWindow window;
    juce::Timer::callAfterDelay (300, [] { juce::MessageManager::getInstance()->stopDispatchLoop(); });

    if (window.runModally())
        faults += "a quit counted as a finished run; ";
    if (window.isThreadRunning())
        faults += "the worker still runs; ";
    if (window.inFile)
        faults += "a file was left half written; ";
    if (window.filesWritten == 0)
        faults += "the worker never wrote; ";
    if (window.getAlertWindow()->isShowing())
        faults += "the window still shows; ";

    FileWritingWindow later;
    if (later.runModally() || later.runs != 0)
        faults += "a worker started after the quit; ";

    return faults;
}
} // namespace

TEST (ModalProgressWindowGuiTest, AQuitEndsItAsCancelDoesAndStartsNoWorkerAfterIt)
{
    // A quit stops the message loop for good, so this runs in a process of its own; a window that
    // would wait for ever is ended by the alarm, which fails the test.
    GTEST_FLAG_SET (death_test_style, "threadsafe");

    EXPECT_EXIT (
        {
            ::alarm (20);
            const auto faults = quitWhileTheWorkerWrites();
            std::fputs (faults.c_str(), stderr);
            std::_Exit (faults.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode (0), "");
}
