/* Calling convention between the native access library and its C++ facade.
 *
 * Every operation export receives the caller's environment and a class handle ahead of
 * its own arguments. Text arguments and results are opaque string references that only
 * the environment can read or make; their bytes are modified UTF-8. */
#ifndef MARAVANE_NATIVE_ENV_H
#define MARAVANE_NATIVE_ENV_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct MrvStringRef* MrvString;
typedef struct MrvClassRef* MrvClass;
typedef struct MrvEnv MrvEnv;

struct MrvEnv {
    /* The string's modified UTF-8 bytes, NUL-terminated; *isCopy (when not null) tells
     * whether they were copied. Give them back with releaseStringUTFChars. */
    const char* (*getStringUTFChars)(MrvEnv* env, MrvString text, uint8_t* isCopy);
    void (*releaseStringUTFChars)(MrvEnv* env, MrvString text, const char* bytes);
    /* A new string owned by the caller of the export, or null when it cannot be made. */
    MrvString (*newStringUTF)(MrvEnv* env, const char* bytes);
};

/* Export names: "_" + prefix + class name with "." as "_" + "_" + operation. */
#define MRV_EXPORT_NAME(operation) "_Mrv_com_dunmerrow_lib_win32_Win32Access_" #operation

typedef int32_t (*MrvGetHwndByNameFn)(MrvEnv*, MrvClass, MrvString);
typedef int64_t (*MrvGetLastInputTimeFn)(MrvEnv*, MrvClass);
typedef MrvString (*MrvGetOsVersionFn)(MrvEnv*, MrvClass);
typedef int32_t (*MrvIsScreenSaverRunningFn)(MrvEnv*, MrvClass);
typedef int32_t (*MrvMakeApplicationSingletonFn)(MrvEnv*, MrvClass, MrvString);
typedef void (*MrvSetWindowAlwaysOnTopFn)(MrvEnv*, MrvClass, int32_t);
typedef void (*MrvSetWindowNameOnTopFn)(MrvEnv*, MrvClass, MrvString);

/* Plain exports of the input monitor. */
typedef void (*MrvInputMonitorFn)(void);
typedef int32_t (*MrvInputMonitorGetLastInputTimeFn)(void);
/* "inputmonitorAvailable": 0 when this build cannot count input on the display. */
typedef int32_t (*MrvInputMonitorAvailableFn)(void);

#ifdef __cplusplus
}
#endif

#endif
