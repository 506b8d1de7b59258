#include "OsDescription.h"

#include <stdio.h>

#define VER_PLATFORM_WIN32_WINDOWS 1u
#define VER_PLATFORM_WIN32_NT 2u

#define VER_SUITE_SMALLBUSINESS 0x0002u
#define VER_SUITE_DATACENTER 0x0080u
#define VER_SUITE_PERSONAL 0x0200u

static const char* windows9xName(const OSVERSIONINFOEXA* v) {
    switch (v->dwMinorVersion) {
        case 0:
            return "Windows 95";
        case 10:
            return v->szCSDVersion[1] == 'A' || v->szCSDVersion[1] == 'B' ? "Windows 98 SE"
                                                                          : "Windows 98";
        case 90:
            return "Windows ME";
        default:
            return MRV_OS_UNKNOWN;
    }
}

static const char* windowsNtName(const OSVERSIONINFOEXA* v) {
    switch (v->dwMajorVersion) {
        case 3:
            return "Windows NT 3.51";
        case 4:
            return "Windows NT 4.0";
        case 5:
            switch (v->dwMinorVersion) {
                case 0:
                    return v->wSuiteMask == VER_SUITE_DATACENTER ||
                                   v->wSuiteMask == VER_SUITE_SMALLBUSINESS
                               ? "Windows 2000 Server"
                               : "Windows 2000 Professional";
                case 1:
                    return v->wSuiteMask == VER_SUITE_PERSONAL ? "Windows XP Home"
                                                               : "Windows XP Professional";
                case 2:
                    return "Windows Server 2003";
                default:
                    return MRV_OS_UNKNOWN;
            }
        case 6:
            return "Windows Vista";
        default:
            return MRV_OS_UNKNOWN;
    }
}

const char* mrvOsName(const OSVERSIONINFOEXA* version) {
    switch (version->dwPlatformId) {
        case VER_PLATFORM_WIN32_WINDOWS:
            return windows9xName(version);
        case VER_PLATFORM_WIN32_NT:
            return windowsNtName(version);
        case VER_PLATFORM_LINUX:
            return "Linux";
        default:
            return MRV_OS_UNKNOWN;
    }
}

void mrvFormatOsDescription(char* buffer, size_t size, const OSVERSIONINFOEXA* version,
                            const char* buildTag) {
    snprintf(buffer, size, "%s %d.%02d.%04d - %04x(%02d.%02d) [%s]", mrvOsName(version),
             (int)version->dwMajorVersion, (int)version->dwMinorVersion,
             (int)version->dwBuildNumber, (unsigned)version->wSuiteMask,
             (int)version->wServicePackMajor, (int)version->wServicePackMinor, buildTag);
}
