/* Display-wide keyboard and mouse hooks: XInput 2 raw events read on a watcher thread
 * and handed to the installed hook procedures. Pointer moves that raise no raw event
 * (absolute moves through XTEST, warps) are found by reading the pointer position
 * whenever the thread has waited POINTER_POLL_MS without events. Raw key events carry no
 * auto-repeats, so at the same moments a key found down in the keyboard state is handed
 * to the keyboard hooks as a repeat: a held key counts as input while it is held. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <stdatomic.h>
#include <string.h>
#include <unistd.h>

#include "XConnection.h"

enum { MAX_HOOKS = 8, POINTER_POLL_MS = 200 };

struct MrvHook {
    _Atomic int kind;
    _Atomic(HOOKPROC) proc;
};

/* Slots are written under hookMutex and read without it by the watcher. */
static struct MrvHook hooks[MAX_HOOKS];
static pthread_mutex_t hookMutex = PTHREAD_MUTEX_INITIALIZER;
static int installedCount;

typedef struct {
    int running;
    pthread_t thread;
    Display* display;
    Window root;
    int xiOpcode;
    int wakeRead;
    int wakeWrite;
    /* Pointer position at the last read; touched by the watcher thread only. */
    int pointerX;
    int pointerY;
} Watcher;

static Watcher watcher;

/* Calls the hooks of a kind from slot `below - 1` downwards; 0 when none is left. */
static LRESULT callFrom(int kind, int below, int code, WPARAM wParam, LPARAM lParam) {
    for (int i = below - 1; i >= 0; --i) {
        HOOKPROC proc = atomic_load(&hooks[i].proc);
        if (proc != NULL && atomic_load(&hooks[i].kind) == kind) {
            return proc(code, wParam, lParam);
        }
    }
    return 0;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    if (hook == NULL || hook < hooks || hook >= hooks + MAX_HOOKS) {
        return 0;
    }
    return callFrom(atomic_load(&hook->kind), (int)(hook - hooks), code, wParam, lParam);
}

static int readPointer(const Watcher* w, int* x, int* y, Window* child) {
    Window rootReturn = None;
    int winX = 0;
    int winY = 0;
    unsigned int mask = 0;
    return XQueryPointer(w->display, w->root, &rootReturn, child, x, y, &winX, &winY, &mask);
}

/* message: WM_MOUSEMOVE, or 0 to report a move only when the position changed. */
static void dispatchMouse(Watcher* w, WPARAM message) {
    Window child = None;
    int rootX = 0;
    int rootY = 0;
    if (!readPointer(w, &rootX, &rootY, &child)) {
        return;
    }
    int moved = rootX != w->pointerX || rootY != w->pointerY;
    w->pointerX = rootX;
    w->pointerY = rootY;
    if (message == 0) {
        if (!moved) {
            return;
        }
        message = WM_MOUSEMOVE;
    }
    MOUSEHOOKSTRUCT data;
    memset(&data, 0, sizeof data);
    data.pt.x = rootX;
    data.pt.y = rootY;
    data.hwnd = (HWND)child;
    callFrom(WH_MOUSE, MAX_HOOKS, HC_ACTION, message, (LPARAM)&data);
}

/* Hands the lowest key found down, if any, to the keyboard hooks as a repeat. */
static void dispatchHeldKey(Watcher* w) {
    char keys[32];
    memset(keys, 0, sizeof keys);
    XQueryKeymap(w->display, keys);
    for (int code = 0; code < (int)sizeof keys * 8; ++code) {
        if ((keys[code / 8] & (1 << (code % 8))) != 0) {
            callFrom(WH_KEYBOARD, MAX_HOOKS, HC_ACTION, (WPARAM)code, (LPARAM)KF_REPEAT);
            return;
        }
    }
}

static WPARAM buttonMessage(int button, int pressed) {
    switch (button) {
        case 1:
            return pressed ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        case 2:
            return pressed ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        case 3:
            return pressed ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        default:
            return pressed ? WM_MOUSEWHEEL : 0;
    }
}

static void handleRawEvent(Watcher* w, int type, const XIRawEvent* raw) {
    switch (type) {
        case XI_RawKeyPress:
            callFrom(WH_KEYBOARD, MAX_HOOKS, HC_ACTION, (WPARAM)raw->detail, 0);
            break;
        case XI_RawKeyRelease:
            callFrom(WH_KEYBOARD, MAX_HOOKS, HC_ACTION, (WPARAM)raw->detail,
                     (LPARAM)KF_TRANSITION_UP);
            break;
        case XI_RawMotion:
            dispatchMouse(w, WM_MOUSEMOVE);
            break;
        case XI_RawButtonPress:
        case XI_RawButtonRelease: {
            WPARAM message = buttonMessage(raw->detail, type == XI_RawButtonPress);
            if (message != 0) {
                dispatchMouse(w, message);
            }
            break;
        }
        default:
            break;
    }
}

static void* watch(void* argument) {
    Watcher* w = argument;
    for (;;) {
        while (XPending(w->display) > 0) {
            XEvent event;
            XNextEvent(w->display, &event);
            XGenericEventCookie* cookie = &event.xcookie;
            if (cookie->type == GenericEvent && cookie->extension == w->xiOpcode &&
                XGetEventData(w->display, cookie)) {
                handleRawEvent(w, cookie->evtype, cookie->data);
                XFreeEventData(w->display, cookie);
            }
        }
        struct pollfd fds[2] = {{ConnectionNumber(w->display), POLLIN, 0},
                                {w->wakeRead, POLLIN, 0}};
        int ready = poll(fds, 2, POINTER_POLL_MS);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (ready == 0) {
            dispatchMouse(w, 0);
            dispatchHeldKey(w);
            continue;
        }
        if (fds[1].revents != 0 || (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            break;
        }
    }
    return NULL;
}

static int startWatcher(void) {
    Display* display = mrvOpenPrivate();
    if (display == NULL) {
        mrvSetLastError(ERROR_DISPLAY_UNAVAILABLE);
        return 0;
    }
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    /* From 2.1 on, raw events arrive also while another client grabs the device. */
    int major = 2;
    int minor = 2;
    int fds[2] = {-1, -1};
    if (!XQueryExtension(display, "XInputExtension", &opcode, &eventBase, &errorBase) ||
        XIQueryVersion(display, &major, &minor) != Success || pipe2(fds, O_CLOEXEC) != 0) {
        mrvClosePrivate(display);
        mrvSetLastError(ERROR_DISPLAY_UNAVAILABLE);
        return 0;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)];
    memset(bits, 0, sizeof bits);
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XISetMask(bits, XI_RawMotion);
    XIEventMask mask = {XIAllMasterDevices, (int)sizeof bits, bits};
    Window root = DefaultRootWindow(display);
    XISelectEvents(display, root, &mask, 1);
    XSync(display, False);

    watcher.display = display;
    watcher.root = root;
    watcher.xiOpcode = opcode;
    watcher.wakeRead = fds[0];
    watcher.wakeWrite = fds[1];
    Window child = None;
    if (!readPointer(&watcher, &watcher.pointerX, &watcher.pointerY, &child)) {
        watcher.pointerX = -1;
        watcher.pointerY = -1;
    }
    if (pthread_create(&watcher.thread, NULL, watch, &watcher) != 0) {
        close(fds[0]);
        close(fds[1]);
        mrvClosePrivate(display);
        memset(&watcher, 0, sizeof watcher);
        mrvSetLastError(ERROR_DISPLAY_UNAVAILABLE);
        return 0;
    }
    pthread_setname_np(watcher.thread, "mrv-input");
    watcher.running = 1;
    return 1;
}

static void stopWatcher(void) {
    if (!watcher.running || pthread_equal(pthread_self(), watcher.thread)) {
        return;
    }
    char wake = 1;
    while (write(watcher.wakeWrite, &wake, 1) < 0 && errno == EINTR) {
    }
    pthread_join(watcher.thread, NULL);
    close(watcher.wakeRead);
    close(watcher.wakeWrite);
    mrvClosePrivate(watcher.display);
    memset(&watcher, 0, sizeof watcher);
}

HHOOK SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId) {
    (void)module;
    if ((idHook != WH_KEYBOARD && idHook != WH_MOUSE) || proc == NULL || threadId != 0) {
        mrvSetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    HHOOK hook = NULL;
    pthread_mutex_lock(&hookMutex);
    for (int i = 0; i < MAX_HOOKS && hook == NULL; ++i) {
        if (atomic_load(&hooks[i].proc) == NULL) {
            hook = &hooks[i];
        }
    }
    if (hook == NULL) {
        mrvSetLastError(ERROR_INVALID_PARAMETER);
    } else if (watcher.running || startWatcher()) {
        atomic_store(&hook->kind, idHook);
        atomic_store(&hook->proc, proc);
        ++installedCount;
    } else {
        hook = NULL;
    }
    pthread_mutex_unlock(&hookMutex);
    return hook;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    if (hook == NULL || hook < hooks || hook >= hooks + MAX_HOOKS) {
        mrvSetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    BOOL removed = FALSE;
    pthread_mutex_lock(&hookMutex);
    if (atomic_exchange(&hook->proc, NULL) != NULL) {
        removed = TRUE;
        if (--installedCount == 0) {
            stopWatcher();
        }
    }
    pthread_mutex_unlock(&hookMutex);
    if (!removed) {
        mrvSetLastError(ERROR_INVALID_PARAMETER);
    }
    return removed;
}

void mrvHooksShutdown(void) {
    pthread_mutex_lock(&hookMutex);
    for (int i = 0; i < MAX_HOOKS; ++i) {
        atomic_store(&hooks[i].proc, NULL);
    }
    installedCount = 0;
    stopWatcher();
    pthread_mutex_unlock(&hookMutex);
}
