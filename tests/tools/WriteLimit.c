// A full disk for tests, preloaded with LD_PRELOAD: once KEYLOOM_WRITE_LIMIT
// bytes have been written to regular files (other than standard input,
// output and error), write() fails with ENOSPC, as on a full file system.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

static long long written;

ssize_t write(int fd, const void* buffer, size_t count) {
    static ssize_t (*real_write)(int, const void*, size_t);
    if (!real_write) {
        real_write = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    }
    const char* limit_text = getenv("KEYLOOM_WRITE_LIMIT");
    struct stat status;
    if (fd <= 2 || !limit_text || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return real_write(fd, buffer, count);
    }
    const long long limit = atoll(limit_text);
    if (written >= limit) {
        errno = ENOSPC;
        return -1;
    }
    if (written + (long long)count > limit) {
        count = (size_t)(limit - written);
    }
    const ssize_t n = real_write(fd, buffer, count);
    if (n > 0) {
        written += n;
    }
    return n;
}
