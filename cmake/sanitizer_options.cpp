// The options of the sanitizers, which every program of a sanitized build reads before its start.

/// Not following `__tls_get_addr`. On a thread's first use of a loaded library's thread-locals,
/// GCC 12's runtime guesses where their block ends: one that begins 16 bytes into a page it takes
/// for a block with its bounds in front, as an old C library laid them out, and reads them from the
/// 16 bytes before it. Debian 12's C library takes the block from malloc, so those bytes are the
/// allocator's, and the leak check at the end dies scanning what they say ("Tracer caught signal
/// 11"). Whether a block lands there depends on all that was allocated before it, so any change,
/// or another machine, can bring it. Nothing is lost: with this C library the runtime never learns
/// a block's true bounds anyway, and the leak check reaches the blocks from malloc, and what they
/// point to, as it reaches the rest of the heap.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
