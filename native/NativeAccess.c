/* The native access library. Built twice: the last-input build (MRV_BUILD_TAG "2000")
 * asks the system for the time of the last input at every reading; the hook build
 * (MRV_HOOK_BUILD, tag "98") counts input through display-wide keyboard and mouse hooks. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "NativeEnv.h"
#include "OsDescription.h"
#include "platform/WinPlatform.h"

#ifndef MRV_BUILD_TAG
#error "MRV_BUILD_TAG must name the build"
#endif

#define MRV_API __attribute__((visibility("default")))
#define MRV_OPERATION(operation) __asm__(MRV_EXPORT_NAME(operation))

MRV_API int32_t mrvGetHwndByName(MrvEnv* env, MrvClass cls, MrvString title)
    MRV_OPERATION(getHwndByName);
MRV_API void mrvSetWindowAlwaysOnTop(MrvEnv* env, MrvClass cls, int32_t window)
    MRV_OPERATION(setWindowAlwaysOnTop);
MRV_API void mrvSetWindowNameOnTop(MrvEnv* env, MrvClass cls, MrvString title)
    MRV_OPERATION(setWindowNameOnTop);
MRV_API int64_t mrvGetLastInputTime(MrvEnv* env, MrvClass cls) MRV_OPERATION(getLastInputTime);
MRV_API MrvString mrvGetOsVersion(MrvEnv* env, MrvClass cls) MRV_OPERATION(getOsVersion);
MRV_API int32_t mrvMakeApplicationSingleton(MrvEnv* env, MrvClass cls, MrvString name)
    MRV_OPERATION(makeApplicationSingleton);
MRV_API int32_t mrvIsScreenSaverRunning(MrvEnv* env, MrvClass cls)
    MRV_OPERATION(isScreenSaverRunning);

MRV_API void inputmonitorInit(void);
MRV_API void inputmonitorShutdown(void);
MRV_API int32_t inputmonitorGetLastInputTime(void);
MRV_API int32_t inputmonitorAvailable(void);

static HINSTANCE moduleInstance;

/* Library entry point: attach stores the module handle, detach (dlclose or process end)
 * stops the watcher thread and closes the display connections. */
__attribute__((constructor)) static void attachProcess(void) {
    Dl_info info;
    if (dladdr((void*)&moduleInstance, &info) != 0) {
        moduleInstance = info.dli_fbase;
    }
}

__attribute__((destructor)) static void detachProcess(void) {
    mrvPlatformShutdown();
}

static void setTopmost(HWND window) {
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

int32_t mrvGetHwndByName(MrvEnv* env, MrvClass cls, MrvString title) {
    (void)cls;
    const char* bytes = env->getStringUTFChars(env, title, NULL);
    HWND window = bytes != NULL ? FindWindowA(NULL, bytes) : 0;
    env->releaseStringUTFChars(env, title, bytes);
    return (int32_t)window;
}

void mrvSetWindowAlwaysOnTop(MrvEnv* env, MrvClass cls, int32_t window) {
    (void)env;
    (void)cls;
    setTopmost((HWND)(uint32_t)window);
}

void mrvSetWindowNameOnTop(MrvEnv* env, MrvClass cls, MrvString title) {
    (void)cls;
    const char* bytes = env->getStringUTFChars(env, title, NULL);
    HWND window = bytes != NULL ? FindWindowA(NULL, bytes) : 0;
    env->releaseStringUTFChars(env, title, bytes);
    if (window != 0) {
        setTopmost(window);
    }
}

MrvString mrvGetOsVersion(MrvEnv* env, MrvClass cls) {
    (void)cls;
    char* buffer = malloc(MRV_OS_DESCRIPTION_SIZE);
    if (buffer == NULL) {
        return NULL;
    }
    strcpy(buffer, MRV_OS_UNKNOWN);
    OSVERSIONINFOEXA version;
    memset(&version, 0, sizeof version);
    version.dwOSVersionInfoSize = OSVERSIONINFOEXA_SIZE;
    BOOL known = GetVersionExA(&version);
    if (!known) {
        memset(&version, 0, sizeof version);
        version.dwOSVersionInfoSize = OSVERSIONINFOA_SIZE;
        known = GetVersionExA(&version);
    }
    if (known) {
        mrvFormatOsDescription(buffer, MRV_OS_DESCRIPTION_SIZE, &version, MRV_BUILD_TAG);
    }
    MrvString result = env->newStringUTF(env, buffer);
    free(buffer);
    return result;
}

/* Creating and learning whether the name was already held is one step, so two processes
 * claiming together cannot both be told 1. */
int32_t mrvMakeApplicationSingleton(MrvEnv* env, MrvClass cls, MrvString name) {
    (void)cls;
    const char* bytes = env->getStringUTFChars(env, name, NULL);
    HANDLE mutex = CreateMutexA(NULL, FALSE, bytes);
    DWORD error = GetLastError();
    env->releaseStringUTFChars(env, name, bytes);
    /* A claim that cannot be checked fails: no second instance slips through. */
    return mutex != NULL && error != ERROR_ALREADY_EXISTS ? 1 : 0;
}

int32_t mrvIsScreenSaverRunning(MrvEnv* env, MrvClass cls) {
    (void)env;
    (void)cls;
    BOOL running = FALSE;
    SystemParametersInfoA(SPI_GETSCREENSAVERRUNNING, 0, &running, 0);
    return running;
}

/* The monitor starts at the first last-input reading of the process, once, also when
 * several threads make that reading together. */
static pthread_once_t monitorStarted = PTHREAD_ONCE_INIT;

int64_t mrvGetLastInputTime(MrvEnv* env, MrvClass cls) {
    (void)env;
    (void)cls;
    pthread_once(&monitorStarted, inputmonitorInit);
    return (int64_t)inputmonitorGetLastInputTime();
}

#ifdef MRV_HOOK_BUILD

/* Words every hook call shares. The position and the stamp are not updated as one unit;
 * the worst effect is one movement counted twice or not at all. */
static pthread_mutex_t hookMutex = PTHREAD_MUTEX_INITIALIZER;
static _Atomic(HHOOK) sharedKeyboardHook;
static _Atomic(HHOOK) sharedMouseHook;
static _Atomic int32_t sharedLastMouseX = -1;
static _Atomic int32_t sharedLastMouseY = -1;
static _Atomic int32_t sharedLastInputTime;

static LRESULT keyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        atomic_store_explicit(&sharedLastInputTime, (int32_t)time(NULL), memory_order_relaxed);
    }
    return CallNextHookEx(atomic_load(&sharedKeyboardHook), code, wParam, lParam);
}

static LRESULT mouseHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const MOUSEHOOKSTRUCT* mouse = (const MOUSEHOOKSTRUCT*)lParam;
        if (mouse->pt.x != atomic_load_explicit(&sharedLastMouseX, memory_order_relaxed) ||
            mouse->pt.y != atomic_load_explicit(&sharedLastMouseY, memory_order_relaxed)) {
            atomic_store_explicit(&sharedLastMouseX, mouse->pt.x, memory_order_relaxed);
            atomic_store_explicit(&sharedLastMouseY, mouse->pt.y, memory_order_relaxed);
            atomic_store_explicit(&sharedLastInputTime, (int32_t)time(NULL), memory_order_relaxed);
        }
    }
    return CallNextHookEx(atomic_load(&sharedMouseHook), code, wParam, lParam);
}

void inputmonitorInit(void) {
    pthread_mutex_lock(&hookMutex);
    if (atomic_load(&sharedKeyboardHook) == NULL) {
        atomic_store(&sharedKeyboardHook,
                     SetWindowsHookExA(WH_KEYBOARD, keyboardHookProc, moduleInstance, 0));
    }
    if (atomic_load(&sharedMouseHook) == NULL) {
        atomic_store(&sharedMouseHook,
                     SetWindowsHookExA(WH_MOUSE, mouseHookProc, moduleInstance, 0));
    }
    pthread_mutex_unlock(&hookMutex);
}

void inputmonitorShutdown(void) {
    pthread_mutex_lock(&hookMutex);
    HHOOK keyboard = atomic_exchange(&sharedKeyboardHook, NULL);
    if (keyboard != NULL) {
        UnhookWindowsHookEx(keyboard);
    }
    HHOOK mouse = atomic_exchange(&sharedMouseHook, NULL);
    if (mouse != NULL) {
        UnhookWindowsHookEx(mouse);
    }
    pthread_mutex_unlock(&hookMutex);
}

int32_t inputmonitorGetLastInputTime(void) {
    return atomic_load_explicit(&sharedLastInputTime, memory_order_relaxed);
}

/* The hooks need no service of the system. */
int32_t inputmonitorAvailable(void) {
    return 1;
}

#else

/* The system keeps the time of the last input; there is nothing to start or stop. */
static void noMonitor(void) {}

void inputmonitorInit(void) {
    noMonitor();
}

void inputmonitorShutdown(void) {
    noMonitor();
}

/* Without the system's last-input service the hook build must serve instead. */
int32_t inputmonitorAvailable(void) {
    return mrvLastInputServiceAvailable() ? 1 : 0;
}

int32_t inputmonitorGetLastInputTime(void) {
    LASTINPUTINFO info = {sizeof info, 0};
    GetLastInputInfo(&info);
    return (int32_t)info.dwTime;
}

#endif
