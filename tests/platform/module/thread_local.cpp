// A library that the tests load while they run, with a thread-local of its own: each thread gets
// its block of it from the C library's malloc when it first reaches it.

extern "C" int* threadValue()
{
    static thread_local int value = 0;
    return &value;
}
