// Stands in for a Qt plugin: a module loaded at run time whose thread-local block glibc allocates
// on the heap. At this size the block starts 16 bytes into a fresh page, the placement that the
// runtime's __tls_get_addr interceptor mistakes for a glibc 2.19 TLS header.
extern "C" char* touchPluginTls() {
    thread_local char block[48];
    block[0] = 1;
    return block;
}
