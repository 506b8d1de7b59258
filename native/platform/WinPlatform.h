/* The window, input, hook, version and mutex services the native access library calls,
 * under the names and with the semantics of the desktop services it was written against,
 * provided on Linux/X11. Without an X display every call answers its failure value. */
#ifndef MARAVANE_WIN_PLATFORM_H
#define MARAVANE_WIN_PLATFORM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uint32_t UINT;
typedef int32_t LONG;
typedef char CHAR;
typedef intptr_t LRESULT;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef void* HANDLE;
typedef void* HINSTANCE;
typedef struct MrvHook* HHOOK;
/* A top-level window: its X window id, 0 for none. */
typedef uintptr_t HWND;

#define FALSE 0
#define TRUE 1

typedef LRESULT (*HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);

typedef struct {
    LONG x;
    LONG y;
} POINT;

typedef struct {
    POINT pt;
    HWND hwnd;
    UINT wHitTestCode;
    uintptr_t dwExtraInfo;
} MOUSEHOOKSTRUCT;

typedef struct {
    UINT cbSize;
    DWORD dwTime;
} LASTINPUTINFO;

/* The basic record is the first 148 bytes of the extended one. */
typedef struct {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
} OSVERSIONINFOEXA;

#define OSVERSIONINFOA_SIZE 148u
#define OSVERSIONINFOEXA_SIZE 156u

/* Platform identifier of the records GetVersionExA fills here. */
#define VER_PLATFORM_LINUX 0x4Cu

#define HWND_TOPMOST ((HWND)-1)
#define SWP_NOSIZE 0x0001u
#define SWP_NOMOVE 0x0002u

#define SPI_GETSCREENSAVERRUNNING 0x0072u

#define WH_KEYBOARD 2
#define WH_MOUSE 7
#define HC_ACTION 0
#define HC_NOREMOVE 3

#define WM_MOUSEMOVE 0x0200u
#define WM_LBUTTONDOWN 0x0201u
#define WM_LBUTTONUP 0x0202u
#define WM_RBUTTONDOWN 0x0204u
#define WM_RBUTTONUP 0x0205u
#define WM_MBUTTONDOWN 0x0207u
#define WM_MBUTTONUP 0x0208u
#define WM_MOUSEWHEEL 0x020Au

/* Keyboard hook lParam: set for a key release. */
#define KF_TRANSITION_UP 0x80000000u
/* Keyboard hook lParam: set for a key that was already down (a repeat while held). */
#define KF_REPEAT 0x40000000u

#define ERROR_SUCCESS 0u
#define ERROR_ACCESS_DENIED 5u
#define ERROR_NOT_SUPPORTED 50u
#define ERROR_INVALID_PARAMETER 87u
#define ERROR_ALREADY_EXISTS 183u
#define ERROR_DISPLAY_UNAVAILABLE 1400u

/* Error code of the calling thread's last failing (or mutex-creating) call. */
DWORD GetLastError(void);

/* Milliseconds since the system started, wrapping after about 49.7 days. */
DWORD GetTickCount(void);

/* The first managed top-level window whose title (_NET_WM_NAME, else WM_NAME) equals
 * windowName byte for byte; 0 when there is none. className must be null. */
HWND FindWindowA(const char* className, const char* windowName);

/* Only the topmost request is served: insertAfter HWND_TOPMOST with SWP_NOMOVE | SWP_NOSIZE
 * adds _NET_WM_STATE_ABOVE through the window manager and raises the window. */
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);

/* Only SPI_GETSCREENSAVERRUNNING: fills the BOOL at pvParam. */
BOOL SystemParametersInfoA(UINT action, UINT param, void* pvParam, UINT winIni);

/* dwTime: GetTickCount() value of the last keyboard or mouse input on the display: the
 * devices' own events (through the hooks, installed at the first call), never a program
 * resetting the screen saver. Fails with ERROR_NOT_SUPPORTED on a display without the
 * screen-saver extension. */
BOOL GetLastInputInfo(LASTINPUTINFO* info);

/* False only when there is a display and it cannot serve GetLastInputInfo. */
BOOL mrvLastInputServiceAvailable(void);

/* WH_KEYBOARD and WH_MOUSE for the whole display (threadId 0); the procedures run on a
 * watcher thread of the library. */
HHOOK SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
BOOL UnhookWindowsHookEx(HHOOK hook);

/* Fills the record, extended (156 bytes) or basic (148), from the running kernel. */
BOOL GetVersionExA(OSVERSIONINFOEXA* info);

/* A named mutex held by this process until it ends. When another handle (of this process
 * or another) already holds the name, answers a handle and sets ERROR_ALREADY_EXISTS. */
HANDLE CreateMutexA(void* security, BOOL initialOwner, const char* name);

/* Stops the watcher thread and closes the connections; run when the library unloads. */
void mrvPlatformShutdown(void);

#ifdef __cplusplus
}
#endif

#endif
