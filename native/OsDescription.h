/* The operating-system description text of the native access library. */
#ifndef MARAVANE_OS_DESCRIPTION_H
#define MARAVANE_OS_DESCRIPTION_H

#include <stddef.h>

#include "platform/WinPlatform.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MRV_OS_DESCRIPTION_SIZE 256
#define MRV_OS_UNKNOWN "Windows Unknown"

/* The system's name for a version record, "Windows Unknown" when the table has none. */
const char* mrvOsName(const OSVERSIONINFOEXA* version);

/* Writes "<name> <major>.<minor>.<build> - <suite>(<sp major>.<sp minor>) [<tag>]". */
void mrvFormatOsDescription(char* buffer, size_t size, const OSVERSIONINFOEXA* version,
                            const char* buildTag);

#ifdef __cplusplus
}
#endif

#endif
