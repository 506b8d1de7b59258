/*
 * Keeps one X connection shared by all calling threads, opened lazily under a mutex, plus private
 * connections for threads of their own. Every connection opened here is recorded in a small table,
 * and a single process-wide error handler drops the errors of those connections while passing
 * other connections' errors to the handler installed before it. A caller gets the shared record
 * from mrvSharedLock with the mutex held and must release it with mrvSharedUnlock. Shutdown closes
 * the shared connection and hands error handling back. The last error code is kept per thread.
 */
#include "XConnection.h"

#include <X11/extensions/scrnsaver.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stddef.h>

/* No more than four connections of this layer can be open at once; a fifth open is closed again
   and fails. */
enum { MAX_DISPLAYS = 4 };

static pthread_mutex_t sharedMutex = PTHREAD_MUTEX_INITIALIZER;
static MrvShared shared;
/* The shared connection is opened only once. If that open fails, or after shutdown has closed it,
   every later mrvSharedLock answers null without trying again. */
static int sharedOpenTried;

/* Connections of this layer: their protocol errors (a window gone between listing and
 * reading it) are ignored, everyone else's go to the handler that was there before. */
static pthread_mutex_t handlerMutex = PTHREAD_MUTEX_INITIALIZER;
/* The table is atomic so that onXError can check it without taking handlerMutex. */
static _Atomic(Display*) ownDisplays[MAX_DISPLAYS];
static XErrorHandler previousHandler;
static int handlerInstalled;

/* Each thread keeps its own code, so a failure in one thread never overwrites the code another
   thread is about to read. */
static _Thread_local DWORD lastError;

DWORD GetLastError(void) {
    return lastError;
}

void mrvSetLastError(DWORD code) {
    lastError = code;
}

static int isOwnDisplay(Display* display) {
    for (int i = 0; i < MAX_DISPLAYS; ++i) {
        if (atomic_load(&ownDisplays[i]) == display) {
            return 1;
        }
    }
    return 0;
}

/* Returning 0 drops the error. The previous handler is read under the mutex because shutdown may
   be writing it, and an error is dropped when there was no handler before. */
static int onXError(Display* display, XErrorEvent* event) {
    if (isOwnDisplay(display)) {
        return 0;
    }
    XErrorHandler next;
    pthread_mutex_lock(&handlerMutex);
    next = previousHandler;
    pthread_mutex_unlock(&handlerMutex);
    return next != NULL ? next(display, event) : 0;
}

static Display* openOwn(void) {
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        return NULL;
    }
    pthread_mutex_lock(&handlerMutex);
    int registered = 0;
    /* Each slot is claimed with a compare-exchange on an empty entry, so two threads opening at
       once cannot take the same slot. */
    for (int i = 0; i < MAX_DISPLAYS && !registered; ++i) {
        Display* expected = NULL;
        registered = atomic_compare_exchange_strong(&ownDisplays[i], &expected, display);
    }
    /* The handler is installed together with the first registered display, and previousHandler is
       captured at that moment. */
    if (registered && !handlerInstalled) {
        previousHandler = XSetErrorHandler(onXError);
        handlerInstalled = 1;
    }
    pthread_mutex_unlock(&handlerMutex);
    if (!registered) {
        XCloseDisplay(display);
        return NULL;
    }
    return display;
}

static void closeOwn(Display* display) {
    /* The slot is cleared only after the display is closed, so errors raised while closing are
       still dropped. */
    XCloseDisplay(display);
    for (int i = 0; i < MAX_DISPLAYS; ++i) {
        Display* expected = display;
        if (atomic_compare_exchange_strong(&ownDisplays[i], &expected, NULL)) {
            break;
        }
    }
}

Display* mrvOpenPrivate(void) {
    return openOwn();
}

void mrvClosePrivate(Display* display) {
    if (display != NULL) {
        closeOwn(display);
    }
}

MrvShared* mrvSharedLock(void) {
    pthread_mutex_lock(&sharedMutex);
    if (!sharedOpenTried) {
        sharedOpenTried = 1;
        Display* display = openOwn();
        if (display != NULL) {
            int eventBase = 0;
            int errorBase = 0;
            shared.display = display;
            shared.root = DefaultRootWindow(display);
            /* Atoms are interned with only_if_exists False, so they exist even when no window
               manager has created them yet. */
            shared.hasScreenSaver = XScreenSaverQueryExtension(display, &eventBase, &errorBase);
            shared.clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
            shared.wmName = XInternAtom(display, "_NET_WM_NAME", False);
            shared.utf8String = XInternAtom(display, "UTF8_STRING", False);
            shared.wmState = XInternAtom(display, "_NET_WM_STATE", False);
            shared.wmStateAbove = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
        }
    }
    /* On failure the mutex is released before returning, so a null answer never holds the lock. */
    if (shared.display == NULL) {
        pthread_mutex_unlock(&sharedMutex);
        mrvSetLastError(ERROR_DISPLAY_UNAVAILABLE);
        return NULL;
    }
    return &shared;
}

void mrvSharedUnlock(void) {
    pthread_mutex_unlock(&sharedMutex);
}

void mrvConnectionShutdown(void) {
    pthread_mutex_lock(&sharedMutex);
    if (shared.display != NULL) {
        closeOwn(shared.display);
        shared.display = NULL;
    }
    pthread_mutex_unlock(&sharedMutex);

    pthread_mutex_lock(&handlerMutex);
    if (handlerInstalled) {
        XErrorHandler current = XSetErrorHandler(previousHandler);
        /* XSetErrorHandler returns the handler it replaces; if that is not onXError, someone has
           installed a handler over ours, so theirs is put back. */
        if (current != onXError) {
            /* Someone installed a handler over ours: leave theirs in place. */
            XSetErrorHandler(current);
        }
        handlerInstalled = 0;
    }
    pthread_mutex_unlock(&handlerMutex);
}
