/* X connections of the platform layer. */
#ifndef MARAVANE_X_CONNECTION_H
#define MARAVANE_X_CONNECTION_H

#include <X11/Xlib.h>

#include "WinPlatform.h"

typedef struct {
    Display* display;
    Window root;
    int hasScreenSaver;
    Atom clientList;
    Atom wmName;
    Atom utf8String;
    Atom wmState;
    Atom wmStateAbove;
} MrvShared;

/* Locks the connection shared by the calling threads, opening it on first use. Answers
 * null (and holds no lock) when there is no display. Every successful call is paired
 * with mrvSharedUnlock. */
MrvShared* mrvSharedLock(void);
void mrvSharedUnlock(void);

/* A private connection (for a thread of its own) whose errors are ignored; null when
 * there is no display. */
Display* mrvOpenPrivate(void);
void mrvClosePrivate(Display* display);

/* Closes the shared connection and restores the error handler. */
void mrvConnectionShutdown(void);

void mrvSetLastError(DWORD code);

#endif
