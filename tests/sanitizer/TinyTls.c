/* A module with a small thread-local block, loaded at run time the way a GL driver is. */
__thread char tiny_tls_block[24];

char* tiny_tls_touch(void) {
    tiny_tls_block[0] = 1;
    return tiny_tls_block;
}
