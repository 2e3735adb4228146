#pragma once

#include <cstddef>

/// What the engine asks of the operating system and the C library beyond the standard: each call
/// is advice or a saving, and where the system has no such thing, it does without.
namespace engine::system {

/// Gives what the heap holds free back to the system, rather than keeping it for later.
void giveBackFreeHeap();

/// Has the heap map blocks of `bytes` or more each for itself, so that their memory goes back to
/// the system as soon as they are freed.
void mapBlocksApartFrom(std::size_t bytes);

/// The pages of a large mapping of anonymous memory may be held in larger pages, which take fewer
/// faults to touch.
void preferLargePages(void* start, std::size_t bytes);

/// The pages of a read-only mapping of a file that will not be read again: they may go.
void dropPages(const void* start, std::size_t bytes);

/// The pages of a mapping of a file that will all be read soon: they may be read ahead.
void readAhead(const void* start, std::size_t bytes);

/// A file open for reading and writing that has no name in any folder, and goes when it is
/// closed; -1 when there can be none.
int anonymousFile(const char* name);

/// The calling thread asks for short turns on the processor: woken while another thread has the
/// processor, it then takes it at once, rather than waiting for that thread's turn to end. Its
/// share of the processor stays as it was.
void askForShortTurns();

} // namespace engine::system
