/*
 * Reads and changes the stacking of top-level windows on the X display named by DISPLAY, each call
 * opening and closing its own connection. xStackingOrder lists the root window's children bottom
 * to top, and xStackingIndex searches that list. xRestack and xRaise sync before closing, so their
 * effect is in place when they return.
 */
#include "XWindowStack.h"

#include <X11/Xlib.h>
#include <algorithm>

std::vector<std::uintptr_t> xStackingOrder()
{
    std::vector<std::uintptr_t> order;
    auto* display = XOpenDisplay (nullptr);

    // With no display the list is empty, so xStackingIndex gives -1 for any handle.
    if (display == nullptr)
        return order;

    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;

    if (XQueryTree (display, DefaultRootWindow (display), &root, &parent, &children, &count) != 0)
    {
        order.assign (children, children + count);
        // Xlib allocates children, so it is freed with XFree.
        XFree (children);
    }

    XCloseDisplay (display);
    return order;
}

int xStackingIndex (const void* nativeWindowHandle)
{
    const auto order = xStackingOrder();
    const auto found = std::find (order.begin(), order.end(), (std::uintptr_t) nativeWindowHandle);
    return found == order.end() ? -1 : (int) (found - order.begin());
}

void xRestack (const std::vector<const void*>& fromTop)
{
    if (auto* display = XOpenDisplay (nullptr))
    {
        std::vector<::Window> windows;
        for (auto* handle : fromTop)
            windows.push_back ((::Window) handle);

        XRestackWindows (display, windows.data(), (int) windows.size());
        // XSync waits until the server has processed the restack.
        XSync (display, False);
        XCloseDisplay (display);
    }
}

void xRaise (const void* nativeWindowHandle)
{
    if (auto* display = XOpenDisplay (nullptr))
    {
        XRaiseWindow (display, (::Window) nativeWindowHandle);
        XSync (display, False);
        XCloseDisplay (display);
    }
}
