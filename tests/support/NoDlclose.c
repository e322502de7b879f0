/* Preloaded into sanitizer test runs only. SDL unloads the GL driver at exit, and the
 * driver's own allocations then show up as leaks of a module that no longer exists; keeping
 * every library mapped leaves them reachable, so the leak report speaks only of our code. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
