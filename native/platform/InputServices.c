/* Last input and screen-saver state. The last input is kept from the devices' own events
 * (the keyboard and mouse hooks of this layer), which a program resetting the screen saver
 * does not touch; the server's idle time (MIT-SCREEN-SAVER) gives only the input before
 * the first reading. */
#include <X11/extensions/scrnsaver.h>
#include <stdatomic.h>
#include <time.h>

#include "XConnection.h"

static int64_t monotonicMs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (int64_t)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

DWORD GetTickCount(void) {
    return (DWORD)monotonicMs();
}

/* The server reports idle time, not the time of the input, so the input time is only known
 * to lie in [before - idle, after - idle] of the query's round trip. The span of the
 * reported stamp narrows while successive spans overlap (no new input) and the stamp stays
 * the same; a span that misses it means new input. Guarded by the shared connection. */
static int haveStamp;
static int64_t stampLow;
static int64_t stampHigh;
static int64_t stamp;

/* Clock readings are whole milliseconds on both sides. */
enum { SLACK_MS = 1 };

/* The device hooks, installed at the first reading (guarded by the shared connection);
 * deviceInputMs is the monotonic time of the last device input they saw, 0 before any. */
static int deviceWatchTried;
static int deviceWatching;
static _Atomic(HHOOK) deviceKeyboardHook;
static _Atomic(HHOOK) deviceMouseHook;
static _Atomic int64_t deviceInputMs;

static LRESULT deviceKeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        atomic_store(&deviceInputMs, monotonicMs());
    }
    return CallNextHookEx(atomic_load(&deviceKeyboardHook), code, wParam, lParam);
}

static LRESULT deviceMouseProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        atomic_store(&deviceInputMs, monotonicMs());
    }
    return CallNextHookEx(atomic_load(&deviceMouseHook), code, wParam, lParam);
}

static void startDeviceWatch(void) {
    HHOOK keyboard = SetWindowsHookExA(WH_KEYBOARD, deviceKeyboardProc, NULL, 0);
    HHOOK mouse = keyboard != NULL ? SetWindowsHookExA(WH_MOUSE, deviceMouseProc, NULL, 0) : NULL;
    if (mouse == NULL) {
        if (keyboard != NULL) {
            UnhookWindowsHookEx(keyboard);
        }
        return;
    }
    atomic_store(&deviceKeyboardHook, keyboard);
    atomic_store(&deviceMouseHook, mouse);
    deviceWatching = 1;
}

/* Updates the stamp from the server's idle time; false when the query failed. */
static BOOL readIdleStamp(MrvShared* x) {
    XScreenSaverInfo saver;
    int64_t before = monotonicMs();
    Status status = XScreenSaverQueryInfo(x->display, x->root, &saver);
    int64_t after = monotonicMs();
    if (!status) {
        return FALSE;
    }
    int64_t idle = (int64_t)saver.idle;
    int64_t low = before - idle - SLACK_MS;
    int64_t high = after - idle + SLACK_MS;
    if (haveStamp && low <= stampHigh && high >= stampLow) {
        stampLow = low > stampLow ? low : stampLow;
        stampHigh = high < stampHigh ? high : stampHigh;
    } else {
        haveStamp = 1;
        stampLow = low;
        stampHigh = high;
        stamp = after - idle;
    }
    return TRUE;
}

BOOL GetLastInputInfo(LASTINPUTINFO* info) {
    if (info == NULL || info->cbSize != sizeof *info) {
        mrvSetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    MrvShared* x = mrvSharedLock();
    if (x == NULL) {
        return FALSE;
    }
    BOOL ok = FALSE;
    if (!x->hasScreenSaver) {
        mrvSetLastError(ERROR_NOT_SUPPORTED);
    } else {
        if (!deviceWatchTried) {
            deviceWatchTried = 1;
            startDeviceWatch();
        }
        /* Once the hooks watch, the server's idle time (which screen-saver resets clear)
         * is read only for the first stamp. */
        ok = deviceWatching && haveStamp ? TRUE : readIdleStamp(x);
        if (ok) {
            int64_t device = atomic_load(&deviceInputMs);
            if (deviceWatching && device > stamp) {
                stamp = device;
            }
            info->dwTime = (DWORD)stamp;
        }
    }
    mrvSharedUnlock();
    return ok;
}

BOOL mrvLastInputServiceAvailable(void) {
    MrvShared* x = mrvSharedLock();
    if (x == NULL) {
        return TRUE;
    }
    BOOL available = x->hasScreenSaver ? TRUE : FALSE;
    mrvSharedUnlock();
    return available;
}

BOOL SystemParametersInfoA(UINT action, UINT param, void* pvParam, UINT winIni) {
    (void)param;
    (void)winIni;
    if (action != SPI_GETSCREENSAVERRUNNING || pvParam == NULL) {
        mrvSetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    MrvShared* x = mrvSharedLock();
    if (x == NULL) {
        return FALSE;
    }
    BOOL ok = FALSE;
    XScreenSaverInfo saver;
    if (x->hasScreenSaver && XScreenSaverQueryInfo(x->display, x->root, &saver)) {
        *(BOOL*)pvParam = saver.state == ScreenSaverOn ? TRUE : FALSE;
        ok = TRUE;
    }
    mrvSharedUnlock();
    return ok;
}
