// Sanitizer builds only: the defaults every instrumented process starts with. Linked into the
// test binaries and the executable of a sanitizer build.

// Allocations that system libraries keep for the life of the process (the session bus that SDL's
// X11 start-up opens, fontconfig's caches) are theirs, not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}

// The runtime's record of dynamic thread-local blocks guesses a block's extent from the 16 bytes
// in front of it whenever the block starts 16 bytes into a page, which is where its own allocator
// puts any small chunk that opens a page. The leak check then scans whatever those bytes
// say and dies ("Tracer caught signal 11") as soon as a GL driver's small thread-local block lands
// there. The blocks stay reachable through the thread's own slot table without that record, so
// the leak check loses nothing by going without it (tests/sanitizer/DynamicTlsTest.cpp).
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
