/* Version record from uname and named mutexes as file locks. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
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

/* The folder of the lock files, open: the user's runtime folder, or else a private folder
 * "maravane-<uid>" in $TMPDIR (or /tmp), made with mode 0700 and used only when it is a real
 * folder of this user that no one else may enter. -1 when there is no such folder. */
static int openLockFolder(void) {
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    if (runtime != NULL && runtime[0] == '/') {
        return open(runtime, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    const char* base = getenv("TMPDIR");
    if (base == NULL || base[0] != '/') {
        base = "/tmp";
    }
    char folder[4096];
    int used = snprintf(folder, sizeof folder, "%s/maravane-%u", base, (unsigned)getuid());
    if (used < 0 || (size_t)used >= sizeof folder) {
        return -1;
    }
    BOOL made = mkdir(folder, 0700) == 0;
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    if (made) {
        fchmod(fd, 0700);
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
        (info.st_mode & 077) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

/* "maravane-mutex-<name>.lock", the name with "/" and control characters written as %XX. */
static int lockName(const char* name, char* path, size_t size) {
    int used = snprintf(path, size, "maravane-mutex-");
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
 * claiming together cannot both win. The lock file is opened without following a link and
 * used only when it is a regular file of this user; any failure fails the claim (NULL), so
 * that a lock no one can take never lets every claimant win. */
HANDLE CreateMutexA(void* security, BOOL initialOwner, const char* name) {
    (void)security;
    (void)initialOwner;
    static char unnamed;
    if (name == NULL || name[0] == 0) {
        mrvSetLastError(ERROR_SUCCESS);
        return &unnamed;
    }
    char file[4096];
    if (!lockName(name, file, sizeof file)) {
        mrvSetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    int folder = openLockFolder();
    if (folder < 0) {
        mrvSetLastError(ERROR_ACCESS_DENIED);
        return NULL;
    }
    int fd = openat(folder, file, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    close(folder);
    struct stat info;
    if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid())) {
        close(fd);
        fd = -1;
    }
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
