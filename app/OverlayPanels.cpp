/*
 * Keeps the drop-down panels in an array indexed by kind. toggle closes all of them, then asks the
 * host to build, fill and show the chosen panel, so at most one slot holds a panel. closeAll hides
 * each panel through the host and deletes it.
 */
#include "app/OverlayPanels.h"

OverlayPanels::OverlayPanels (Host& hostToUse)
    : host (hostToUse)
{
}

void OverlayPanels::toggle (PanelKind kind)
{
    // Read before closeAll resets every slot, so toggling the kind that is open only closes it.
    const bool wasOpen = get (kind) != nullptr;
    closeAll();

    if (wasOpen)
        return;

    auto panel = host.createPanel (kind);
    if (panel == nullptr)
        return;

    // The values go in before the panel shows, so it never shows anything but the window's choices.
    panel->setValues (host.getPanelValues (kind));

    // Taken before the move empties panel.
    auto& shown = *panel;
    panels[(size_t) kind] = std::move (panel);
    host.showPanel (shown);
    shown.focusFirstCheckBox();
}

void OverlayPanels::closeAll()
{
    for (auto& panel : panels)
    {
        if (panel != nullptr)
        {
            host.hidePanel (*panel);
            panel.reset();
        }
    }
}

void OverlayPanels::focusOpenPanel()
{
    for (auto& panel : panels)
        if (panel != nullptr && panel->isShowing() && ! panel->hasKeyboardFocus (true))
            panel->focusLastFocusedControl();
}

OverlayPanel* OverlayPanels::get (PanelKind kind) const noexcept
{
    const auto index = (size_t) kind;
    return index < panels.size() ? panels[index].get() : nullptr;
}

bool OverlayPanels::isAnyOpen() const noexcept
{
    for (auto& panel : panels)
        if (panel != nullptr)
            return true;

    return false;
}
