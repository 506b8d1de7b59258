/* Window search by title and the topmost request, over EWMH. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <limits.h>
#include <string.h>

#include "XConnection.h"

/* The whole value of a window property of the type asked for (any type with AnyPropertyType) and
 * of the given format, and its item count; NULL when the window has no such property. The caller
 * frees the value with XFree. */
static unsigned char* readProperty(MrvShared* x, Window window, Atom property, Atom type,
                                   int format, unsigned long* count) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long remaining = 0;
    unsigned char* data = NULL;
    /* The length is counted in 32-bit units, so LONG_MAX / 4 asks for the whole value in one
       request. A value whose format differs from the one asked for is treated as absent. */
    if (XGetWindowProperty(x->display, window, property, 0, LONG_MAX / 4, False, type, &actualType,
                           &actualFormat, count, &remaining, &data) == Success &&
        actualType != None && (type == AnyPropertyType || actualType == type) &&
        actualFormat == format && data != NULL) {
        return data;
    }
    /* Xlib can hand back a buffer even when the value is rejected here, for example on a format
       mismatch, so it is freed, and count is reset so the caller sees no items. */
    if (data != NULL) {
        XFree(data);
    }
    *count = 0;
    return NULL;
}

/* Compares a text property of the window with the title; format-8 properties only. */
static int propertyEquals(MrvShared* x, Window window, Atom property, Atom type, const char* title,
                          size_t titleLength, int* present) {
    unsigned long count = 0;
    unsigned char* data = readProperty(x, window, property, type, 8, &count);
    *present = data != NULL;
    if (data == NULL) {
        return 0;
    }
    /* For format 8 the item count is the byte count. The comparison is exact, so "Editor" does not
       match "Editor - notes", and an empty title matches only an empty property. */
    int equal = count == titleLength && memcmp(data, title, titleLength) == 0;
    XFree(data);
    return equal;
}

static int titleEquals(MrvShared* x, Window window, const char* title, size_t titleLength) {
    int present = 0;
    /* When _NET_WM_NAME exists but differs from the title, the search answers no match without
       looking at WM_NAME, so an older legacy title cannot match a window that has since been
       renamed. */
    if (propertyEquals(x, window, x->wmName, x->utf8String, title, titleLength, &present)) {
        return 1;
    }
    if (present) {
        return 0;
    }
    /* WM_NAME is accepted with any type, such as STRING or COMPOUND_TEXT, and its bytes are
       compared as they are, without conversion. */
    return propertyEquals(x, window, XA_WM_NAME, AnyPropertyType, title, titleLength, &present);
}

static HWND searchClientList(MrvShared* x, const char* title, size_t titleLength, int* listed) {
    unsigned long count = 0;
    unsigned char* data = readProperty(x, x->root, x->clientList, XA_WINDOW, 32, &count);
    *listed = data != NULL;
    if (data == NULL) {
        return 0;
    }
    HWND found = 0;
    /* Xlib returns format-32 items as C longs, so the buffer is read as unsigned long even on
       64-bit systems. */
    const unsigned long* windows = (const unsigned long*)(const void*)data;
    /* The loop stops at the first window whose title matches, in the order the window manager
       lists them. */
    for (unsigned long i = 0; i < count && found == 0; ++i) {
        if (titleEquals(x, (Window)windows[i], title, titleLength)) {
            found = (HWND)windows[i];
        }
    }
    XFree(data);
    return found;
}

/* Without a window manager: the children of the root window. */
static HWND searchRootChildren(MrvShared* x, const char* title, size_t titleLength) {
    Window rootReturn = None;
    Window parent = None;
    Window* children = NULL;
    unsigned int count = 0;
    HWND found = 0;
    /* XQueryTree lists the children in stacking order, bottom first, so the lowest matching window
       wins. */
    if (XQueryTree(x->display, x->root, &rootReturn, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && found == 0; ++i) {
            if (titleEquals(x, children[i], title, titleLength)) {
                found = (HWND)children[i];
            }
        }
    }
    if (children != NULL) {
        XFree(children);
    }
    return found;
}

HWND FindWindowA(const char* className, const char* windowName) {
    if (className != NULL || windowName == NULL) {
        mrvSetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    MrvShared* x = mrvSharedLock();
    if (x == NULL) {
        return 0;
    }
    size_t titleLength = strlen(windowName);
    int listed = 0;
    HWND found = searchClientList(x, windowName, titleLength, &listed);
    /* The root's children are scanned only when _NET_CLIENT_LIST is missing. When the list exists
       but has no match, the answer is 0. */
    if (!listed) {
        found = searchRootChildren(x, windowName, titleLength);
    }
    /* The round trip makes the server finish handling this search's requests, and report any
       errors, before the lock is released. */
    XSync(x->display, False);
    mrvSharedUnlock();
    return found;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int xPos, int yPos, int cx, int cy, UINT flags) {
    (void)xPos;
    (void)yPos;
    (void)cx;
    (void)cy;
    if (window == 0 || insertAfter != HWND_TOPMOST ||
        (flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) {
        mrvSetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    MrvShared* x = mrvSharedLock();
    if (x == NULL) {
        return FALSE;
    }
    /* Under EWMH the state change is a client message sent to the root window with the
       substructure masks, so that the window manager carries it out. l[2] is 0 because only one
       property changes. */
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = (Window)window;
    event.xclient.message_type = x->wmState;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1; /* _NET_WM_STATE_ADD */
    event.xclient.data.l[1] = (long)x->wmStateAbove;
    event.xclient.data.l[2] = 0;
    event.xclient.data.l[3] = 1; /* source: an application */
    Status sent = XSendEvent(x->display, x->root, False,
                             SubstructureRedirectMask | SubstructureNotifyMask, &event);
    /* The window is also raised directly. The answer reflects only whether XSendEvent could send
       the event, not whether the window manager honoured it. */
    XRaiseWindow(x->display, (Window)window);
    XSync(x->display, False);
    mrvSharedUnlock();
    return sent != 0;
}
