/*
 * Keeps the current host in one atomic pointer, which threads can read without a lock.
 */
#include "game/bridge/Host.h"

#include <atomic>

namespace quorrin {
namespace {

std::atomic<Host*> currentHost;

} // namespace

Host::Host() {
    currentHost = this;
}

Host::~Host() {
    Host* self = this;
    // Clears the pointer only while it still names this host, so a newer one stays.
    currentHost.compare_exchange_strong(self, nullptr);
}

Host* Host::current() {
    return currentHost;
}

} // namespace quorrin
