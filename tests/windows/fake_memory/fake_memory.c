/* Preloaded into 32-bit Wine (LD_PRELOAD): the physical memory that Wine
 * reports to Windows programs comes from sysinfo(), which no namespace or
 * bind mount changes; with VELMORA_FAKE_MEMORY_KB set, the machine has that
 * many kilobytes. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/sysinfo.h>

int sysinfo(struct sysinfo* info) {
    static int (*real_sysinfo)(struct sysinfo*);
    if (!real_sysinfo) real_sysinfo = (int (*)(struct sysinfo*))dlsym(RTLD_NEXT, "sysinfo");
    const int rc = real_sysinfo(info);
    const char* kilobytes = getenv("VELMORA_FAKE_MEMORY_KB");
    if (rc == 0 && kilobytes) {
        info->totalram = strtoul(kilobytes, NULL, 10);
        info->mem_unit = 1024;
    }
    return rc;
}
