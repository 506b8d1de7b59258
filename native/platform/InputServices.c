/* Last input and screen-saver state, over MIT-SCREEN-SAVER. */
#include <X11/extensions/scrnsaver.h>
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
    if (x->hasScreenSaver) {
        XScreenSaverInfo saver;
        int64_t before = monotonicMs();
        Status status = XScreenSaverQueryInfo(x->display, x->root, &saver);
        int64_t after = monotonicMs();
        if (status) {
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
            info->dwTime = (DWORD)stamp;
            ok = TRUE;
        }
    }
    mrvSharedUnlock();
    return ok;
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
