/* A native access library that lacks the screen-saver export; the others answer fixed
 * values. */
#include "NativeEnv.h"

/* Makes each function exported from the shared object even when the build hides symbols by
   default. */
#define API __attribute__((visibility("default")))
/* Gives the function the export name a loader looks up for that operation, so the C names differ
   from the exported names. */
#define OPERATION(operation) __asm__(MRV_EXPORT_NAME(operation))

API int32_t partialGetHwndByName(MrvEnv* env, MrvClass cls, MrvString title)
    OPERATION(getHwndByName);
API void partialSetWindowAlwaysOnTop(MrvEnv* env, MrvClass cls, int32_t window)
    OPERATION(setWindowAlwaysOnTop);
API void partialSetWindowNameOnTop(MrvEnv* env, MrvClass cls, MrvString title)
    OPERATION(setWindowNameOnTop);
/* No function is given the isScreenSaverRunning export, so looking that symbol up fails. */
API int64_t partialGetLastInputTime(MrvEnv* env, MrvClass cls) OPERATION(getLastInputTime);
API MrvString partialGetOsVersion(MrvEnv* env, MrvClass cls) OPERATION(getOsVersion);
API int32_t partialMakeApplicationSingleton(MrvEnv* env, MrvClass cls, MrvString name)
    OPERATION(makeApplicationSingleton);

int32_t partialGetHwndByName(MrvEnv* env, MrvClass cls, MrvString title) {
    (void)env;
    (void)cls;
    (void)title;
    return 0;
}

void partialSetWindowAlwaysOnTop(MrvEnv* env, MrvClass cls, int32_t window) {
    (void)env;
    (void)cls;
    (void)window;
}

void partialSetWindowNameOnTop(MrvEnv* env, MrvClass cls, MrvString title) {
    (void)env;
    (void)cls;
    (void)title;
}

int64_t partialGetLastInputTime(MrvEnv* env, MrvClass cls) {
    (void)env;
    (void)cls;
    /* A fixed stamp that a caller can recognise as this library's answer. */
    return 42;
}

MrvString partialGetOsVersion(MrvEnv* env, MrvClass cls) {
    (void)cls;
    /* The returned text is built through the caller's environment, so the caller receives it the
       same way as a real version string. */
    return env->newStringUTF(env, "Partial");
}

int32_t partialMakeApplicationSingleton(MrvEnv* env, MrvClass cls, MrvString name) {
    (void)env;
    (void)cls;
    (void)name;
    /* Every claim succeeds, whatever the name. */
    return 1;
}
