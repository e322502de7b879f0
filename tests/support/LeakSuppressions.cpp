// Sanitizer builds only: allocations that system libraries keep for the life of the process
// (the session bus that SDL's X11 start-up opens, fontconfig's caches) are theirs, not leaks of
// ours. Linked into the test binaries and the executable of a sanitizer build.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}
