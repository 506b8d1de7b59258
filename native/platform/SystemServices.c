/* Version record from uname and named mutexes as file locks. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "XConnection.h"

void mrvHooksShutdown(void);

BOOL GetVersionExA(OSVERSIONINFOEXA* info) {
    if (info == NULL || (info->dwOSVersionInfoSize != OSVERSIONINFOEXA_SIZE &&
                         info->dwOSVersionInfoSize != OSVERSIONINFOA_SIZE)) {
        mrvSetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    struct utsname system;
    if (uname(&system) != 0) {
        mrvSetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    unsigned major = 0;
    unsigned minor = 0;
    unsigned patch = 0;
    sscanf(system.release, "%u.%u.%u", &major, &minor, &patch);
    DWORD size = info->dwOSVersionInfoSize;
    memset(info, 0, size);
    info->dwOSVersionInfoSize = size;
    info->dwMajorVersion = major;
    info->dwMinorVersion = minor;
    info->dwBuildNumber = patch;
    info->dwPlatformId = VER_PLATFORM_LINUX;
    return TRUE;
}

/* "<runtime folder>/maravane-mutex-<name>.lock", the name with "/" and control characters
 * written as %XX; outside a per-user runtime folder the user id is added. */
static int lockPath(const char* name, char* path, size_t size) {
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    int used;
    if (runtime != NULL && runtime[0] == '/') {
        used = snprintf(path, size, "%s/maravane-mutex-", runtime);
    } else {
        used = snprintf(path, size, "/tmp/maravane-mutex-%u-", (unsigned)getuid());
    }
    if (used < 0 || (size_t)used >= size) {
        return 0;
    }
    size_t at = (size_t)used;
    for (const unsigned char* c = (const unsigned char*)name; *c != 0; ++c) {
        int n = (*c == '/' || *c == '%' || *c < 0x20 || *c == 0x7F)
                    ? snprintf(path + at, size - at, "%%%02X", *c)
                    : snprintf(path + at, size - at, "%c", *c);
        if (n < 0 || (size_t)n >= size - at) {
            return 0;
        }
        at += (size_t)n;
    }
    int n = snprintf(path + at, size - at, ".lock");
    return n >= 0 && (size_t)n < size - at;
}

/* The lock is taken on a descriptor of its own that stays open for the life of the
 * process; creating and testing for an owner is one step (flock), so two processes
 * claiming together cannot both win. */
HANDLE CreateMutexA(void* security, BOOL initialOwner, const char* name) {
    (void)security;
    (void)initialOwner;
    static char unnamed;
    if (name == NULL || name[0] == 0) {
        mrvSetLastError(ERROR_SUCCESS);
        return &unnamed;
    }
    char path[4096];
    if (!lockPath(name, path, sizeof path)) {
        mrvSetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        mrvSetLastError(ERROR_ACCESS_DENIED);
        return NULL;
    }
    int locked;
    while ((locked = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0 && errno != EWOULDBLOCK) {
        close(fd);
        mrvSetLastError(ERROR_ACCESS_DENIED);
        return NULL;
    }
    mrvSetLastError(locked == 0 ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
    return (HANDLE)(intptr_t)(fd + 1);
}

void mrvPlatformShutdown(void) {
    mrvHooksShutdown();
    mrvConnectionShutdown();
}
