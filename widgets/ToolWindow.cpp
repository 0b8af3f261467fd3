/*
 * Implements the tool window. closeButtonPressed and broughtToFront both read the main window and
 * tool windows stored by setStacking through SafePointers, so a deleted window simply drops out.
 * Before setStacking they see a null main window and an empty list. Commands pass straight through
 * to the injected target.
 */
#include "widgets/ToolWindow.h"

#include "widgets/WindowStacking.h"

ToolWindow::ToolWindow (const juce::String& title, int titleBarHeight)
    : juce::DocumentWindow (title, juce::Colour (230, 230, 230), juce::DocumentWindow::closeButton)
{
    setResizable (false, false);
    setTitleBarHeight (titleBarHeight);

    // Again, now that the style flags of this class apply: a tool window stays off the task bar.
    addToDesktop (getDesktopWindowStyleFlags());
}

ToolWindow::~ToolWindow() = default;

void ToolWindow::setStacking (juce::Component* window, const juce::Array<juce::Component*>& others)
{
    mainWindow = window;
    otherToolWindows.clear();

    // Nulls and this window itself are dropped, so one shared list of all tool windows can be
    // handed to each of them.
    for (auto* other : others)
        if (other != nullptr && other != this)
            otherToolWindows.add (other);
}

void ToolWindow::listenForKeys (juce::KeyPressMappingSet& keyMappings)
{
    addKeyListener (&keyMappings);
    getInnerComponent().addKeyListener (&keyMappings);
}

void ToolWindow::closeButtonPressed()
{
    // Without a main window the restacking is skipped and the window only hides.
    if (auto* main = mainWindow.getComponent())
    {
        juce::Component* nextInFront = nullptr;

        // The first visible window in setStacking's order wins. For example, with others [A
        // hidden, B visible], B comes forward with the main window directly beneath it.
        for (auto& other : otherToolWindows)
        {
            if (other != nullptr && other->isVisible())
            {
                nextInFront = other.getComponent();
                break;
            }
        }

        // The framework's own request to put the main window behind would raise it above instead.
        if (nextInFront != nullptr)
        {
            nextInFront->toFront (true);
            WindowStacking::raiseWithBelow (*nextInFront, { main });
        }
        else
        {
            main->toFront (true);
        }
    }

    // Closing only hides the window; it is not deleted here.
    setVisible (false);
}

void ToolWindow::broughtToFront()
{
    // A hidden window leaves the stack as it is.
    if (! isVisible())
        return;

    juce::Array<juce::Component*> below;

    for (auto& other : otherToolWindows)
        if (other != nullptr && other->isVisible())
            below.add (other.getComponent());

    // The main window goes last, under every visible tool window. A null main window is added too,
    // and WindowStacking skips it.
    below.add (mainWindow.getComponent());
    WindowStacking::raiseWithBelow (*this, below);
}

int ToolWindow::getDesktopWindowStyleFlags() const
{
    // Only the task-bar bit is removed from the DocumentWindow's flags.
    return juce::DocumentWindow::getDesktopWindowStyleFlags() & ~juce::ComponentPeer::windowAppearsOnTaskbar;
}

//==============================================================================
juce::ApplicationCommandTarget* ToolWindow::getNextCommandTarget()
{
    // Every command lookup moves on to the injected target; a null target ends the chain here.
    return commandTarget;
}

void ToolWindow::getAllCommands (juce::Array<juce::CommandID>&)
{
    // None of its own: the command manager finds every command at the next target.
}

void ToolWindow::getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&)
{
}

bool ToolWindow::perform (const InvocationInfo&)
{
    // This window never performs a command itself.
    return false;
}
