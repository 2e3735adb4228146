#include "engine/system/System.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef __linux__
#include <sched.h>
#include <sys/syscall.h>
#endif

namespace engine::system {

void giveBackFreeHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void mapBlocksApartFrom(std::size_t bytes) {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
#else
    static_cast<void>(bytes);
#endif
}

void preferLargePages(void* start, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    madvise(start, bytes, MADV_HUGEPAGE);
#else
    static_cast<void>(start);
    static_cast<void>(bytes);
#endif
}

void dropPages(const void* start, std::size_t bytes) {
#ifdef __linux__
    // Linux lets them go at once; as the mapping is of a file and never written, they are read
    // again from the file should they be wanted after all. The portable advice may do nothing.
    madvise(const_cast<void*>(start), bytes, MADV_DONTNEED);
#else
    posix_madvise(const_cast<void*>(start), bytes, POSIX_MADV_DONTNEED);
#endif
}

void readAhead(const void* start, std::size_t bytes) {
    posix_madvise(const_cast<void*>(start), bytes, POSIX_MADV_WILLNEED);
}

int anonymousFile(const char* name) {
#ifdef SYS_memfd_create
    constexpr unsigned closeOnExec = 1; // MFD_CLOEXEC
    const auto inMemory = static_cast<int>(syscall(SYS_memfd_create, name, closeOnExec));
    if (inMemory >= 0)
        return inMemory;
#else
    static_cast<void>(name);
#endif
    // A temporary file, whose name is gone as soon as it is made.
    std::FILE* temporary = std::tmpfile();
    if (!temporary)
        return -1;
    const int file = dup(fileno(temporary));
    std::fclose(temporary);
    return file;
}

#ifdef __linux__
namespace {

/// How the kernel takes a thread's scheduling attributes: its own layout, which the C library does
/// not declare.
struct SchedulingAttributes {
    std::uint32_t size = sizeof(SchedulingAttributes);
    std::uint32_t policy = 0;
    std::uint64_t flags = 0;
    std::int32_t nice = 0;
    std::uint32_t priority = 0;
    std::uint64_t runtime = 0; ///< For a thread of the ordinary policy, the length of its turns.
    std::uint64_t deadline = 0;
    std::uint64_t period = 0;
};

} // namespace
#endif

void askForShortTurns() {
#if defined(__linux__) && defined(SYS_sched_getattr) && defined(SYS_sched_setattr)
    // Kernels that do not know the request leave the turns as they were.
    constexpr std::uint64_t shortestTurnNanoseconds = 100'000;
    constexpr std::uint64_t resetOnFork = 0x01;
    SchedulingAttributes attributes;
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0 ||
        attributes.policy != SCHED_OTHER)
        return;
    attributes.size = sizeof attributes;
    attributes.flags &= resetOnFork;
    attributes.runtime = shortestTurnNanoseconds;
    syscall(SYS_sched_setattr, 0, &attributes, 0);
#endif
}

} // namespace engine::system
