// The real program under X, ended by the system's signals after an edit made with the real pointer:
// nothing asks, the program is gone within two seconds, and the settings file holds exactly what Quit
// and OK on the quit question store, also when that question is already open.

#include "app/SettingsStore.h"
#include "AppGuiTestSupport.h"
#include "TestDocuments.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
constexpr int exitLimitMs = 2000, windowLimitMs = 30000, questionLimitMs = 5000;

// The SCENE FX lock button in the 1024 x 738 main window of a first start, from the window's corner.
const juce::Point<int> sceneLockInWindow { 565, 381 };

/** Looks again every 20 ms until the condition holds; false at the deadline. Nothing of this process
    needs its message loop meanwhile: the program under test is another process. */
bool pollUntil (const std::function<bool()>& condition, int limitMs)
{
    for (const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) limitMs; ! condition(); juce::Thread::sleep (20))
        if (juce::Time::getMillisecondCounter() > deadline)
            return false;

    return true;
}

/** The first window showing under a name (a regular expression), as xdotool names it; empty for none. */
juce::String visibleWindow (const juce::String& name)
{
    juce::ChildProcess search;
    if (! search.start (juce::StringArray { "xdotool", "search", "--onlyvisible", "--name", name }))
        return {};

    return juce::StringArray::fromLines (search.readAllProcessOutput().trim())[0];
}

/** This build's program with this process's environment (so its settings folder), killed at the end
    if it is still there. */
struct RunningProgram
{
    pid_t pid = -1;
    int status = 0;
    bool exited = false;

    RunningProgram()
    {
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init (&quiet);
        posix_spawn_file_actions_addopen (&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2 (&quiet, STDOUT_FILENO, STDERR_FILENO);

        char* argv[] = { const_cast<char*> (TESSALIN_PROGRAM), nullptr };
        if (posix_spawn (&pid, TESSALIN_PROGRAM, &quiet, nullptr, argv, environ) != 0)
            pid = -1;

        posix_spawn_file_actions_destroy (&quiet);
    }

    ~RunningProgram()
    {
        if (pid > 0 && ! exited && ::kill (pid, SIGKILL) == 0)
            ::waitpid (pid, &status, 0);
    }

    bool waitForExit (int limitMs)
    {
        return pollUntil ([this] { return exited || (exited = ::waitpid (pid, &status, WNOHANG) == pid); }, limitMs);
    }

    /** Returned from main with status 0: no signal's default action ended it. */
    bool exitedCleanly() const noexcept { return exited && WIFEXITED (status) && WEXITSTATUS (status) == 0; }
};

struct SignalQuitGuiTest : ::testing::Test
{
    /** What Quit and OK on the question store after the edit, read once for the suite. */
    static juce::MemoryBlock confirmedQuitSettings;

    std::unique_ptr<TemporaryConfigHome> config;
    std::unique_ptr<RunningProgram> program;

    void SetUp() override
    {
        if (! confirmedQuitSettings.isEmpty())
            return;

        ASSERT_NO_FATAL_FAILURE (startWithTheQuitQuestionOpen());
        answerTheQuestion ("Return");
        ASSERT_TRUE (program->waitForExit (exitLimitMs)) << "Quit and OK did not end the program";

        // The edit as the program's own reader finds it in the file.
        auto stored = TestDocuments::resetDocument();
        ASSERT_EQ (stored->sceneLock, 0);
        SettingsStore (config->settingsFile()).restoreDocument (*stored, *TestDocuments::resetDocument());
        ASSERT_EQ (stored->sceneLock, 1);
        confirmedQuitSettings = storedSettings();
    }

    void TearDown() override { stop(); }

    void stop()
    {
        // One settings folder at a time: each puts the environment back as it found it.
        program.reset();
        config.reset();
    }

    /** A first start on a settings folder of its own, the SCENE FX lock switched with the real
        pointer, then Ctrl+Q, whose question shows that the edit is unsaved. */
    void startWithTheQuitQuestionOpen()
    {
        juce::String window;
        juce::Point<int> lock;
        bool locked = false;

        // A click that finds the section closed may only open it, the lock then live for the next
        // one; one that a busy machine gave to the section beside it leaves the lock out of reach,
        // and the program starts again.
        for (int start = 0; start < 3 && ! locked; ++start)
        {
            ASSERT_NO_FATAL_FAILURE (startTheProgram (window, lock));

            for (int click = 0; click < 3 && ! locked; ++click)
            {
                ASSERT_TRUE (runXdotool ({ "mousemove", juce::String (lock.x - 4), juce::String (lock.y - 2), "sleep", "0.1",
                                           "mousemove", juce::String (lock.x), juce::String (lock.y), "sleep", "0.3", "click", "1" }));
                locked = pollUntil ([&] { return showsLocked (lock); }, 2000);
            }
        }

        ASSERT_TRUE (locked) << "the SCENE FX lock never switched";
        ASSERT_TRUE (runXdotool ({ "windowfocus", "--sync", window, "key", "ctrl+q" }));
        ASSERT_TRUE (pollUntil ([] { return visibleWindow ("^tessalin$").isNotEmpty(); }, questionLimitMs)) << "no question";
    }

    /** Starts the program with the pointer parked and waits until its panel is drawn; tells where its
        window is and where the SCENE FX lock is on the screen. */
    void startTheProgram (juce::String& window, juce::Point<int>& lock)
    {
        stop();
        ASSERT_TRUE (runXdotool ({ "mousemove", "1270", "890" }, 0));     // off every window
        config = std::make_unique<TemporaryConfigHome>();
        program = std::make_unique<RunningProgram>();

        ASSERT_TRUE (pollUntil ([&] { return (window = visibleWindow ("^tessalin 2\\.1\\.0$")).isNotEmpty(); }, windowLimitMs));

        juce::ChildProcess geometry;    // WINDOW=, X=, Y=, ...
        ASSERT_TRUE (geometry.start (juce::StringArray { "xdotool", "getwindowgeometry", "--shell", window }));
        const auto values = juce::StringArray::fromLines (geometry.readAllProcessOutput());
        lock = sceneLockInWindow + juce::Point<int> (values[1].fromFirstOccurrenceOf ("=", false, false).getIntValue(),
                                                     values[2].fromFirstOccurrenceOf ("=", false, false).getIntValue());

        ASSERT_TRUE (pollUntil ([&] { return lockColour (lock).getBrightness() > 0.08f; }, windowLimitMs)) << "no panel drawn";
    }

    /** The average colour of the lock button on the screen: locked, a gold padlock; unlocked, dark grey. */
    juce::Colour lockColour (juce::Point<int> centre) const
    {
        const auto shot = screenshot (juce::Rectangle<int> (26, 26).withCentre (centre), config->getFolder().getChildFile ("lock.png"));
        if (! shot.isValid())
            return {};

        float r = 0, g = 0, b = 0;
        for (int y = 0; y < shot.getHeight(); ++y)
            for (int x = 0; x < shot.getWidth(); ++x)
            {
                const auto pixel = shot.getPixelAt (x, y);
                r += pixel.getFloatRed();
                g += pixel.getFloatGreen();
                b += pixel.getFloatBlue();
            }

        const auto n = (float) (shot.getWidth() * shot.getHeight());
        return juce::Colour::fromFloatRGBA (r / n, g / n, b / n, 1.0f);
    }

    bool showsLocked (juce::Point<int> centre) const
    {
        const auto c = lockColour (centre);
        return c.getFloatRed() - c.getFloatBlue() > 0.1f;
    }

    void answerTheQuestion (const char* key)
    {
        ASSERT_TRUE (runXdotool ({ "windowfocus", "--sync", visibleWindow ("^tessalin$"), "key", key }));
    }

    juce::MemoryBlock storedSettings() const
    {
        juce::MemoryBlock bytes;
        config->settingsFile().loadFileAsData (bytes);
        return bytes;
    }

    void signalAndExpectAConfirmedQuit (int number, const char* name)
    {
        ASSERT_EQ (::kill (program->pid, number), 0);
        EXPECT_TRUE (program->waitForExit (exitLimitMs)) << name << " left the program running for 2 s";
        EXPECT_TRUE (program->exitedCleanly()) << name;
        EXPECT_TRUE (storedSettings() == confirmedQuitSettings) << name << " stored something else than Quit and OK";
    }
};

juce::MemoryBlock SignalQuitGuiTest::confirmedQuitSettings;
} // namespace

TEST_F (SignalQuitGuiTest, EachSignalStoresTheUnsavedEditWithoutAsking)
{
    // Quit asks and CANCEL keeps the program; a signal after that asks nothing.
    for (auto [number, name] : { std::pair (SIGTERM, "SIGTERM"), std::pair (SIGINT, "SIGINT"), std::pair (SIGHUP, "SIGHUP") })
    {
        ASSERT_NO_FATAL_FAILURE (startWithTheQuitQuestionOpen());
        answerTheQuestion ("Escape");
        ASSERT_TRUE (pollUntil ([] { return visibleWindow ("^tessalin$").isEmpty(); }, questionLimitMs));
        ASSERT_FALSE (program->waitForExit (0)) << "CANCEL on the quit question ended the program";

        signalAndExpectAConfirmedQuit (number, name);
    }
}

TEST_F (SignalQuitGuiTest, AnOpenQuitQuestionIsDismissedAndTheEditStillStored)
{
    ASSERT_NO_FATAL_FAILURE (startWithTheQuitQuestionOpen());
    signalAndExpectAConfirmedQuit (SIGTERM, "SIGTERM with the question open");
}
