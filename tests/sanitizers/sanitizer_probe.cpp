// Makes one fault of the kind its argument names, so that ctest can see that the sanitizer build
// really catches and reports it: a suite that passes under sanitizers that never ran proves
// nothing.
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <limits>

namespace {

// Volatile, so that the compiler can neither elide the allocation nor fold the arithmetic.
void* volatile sink = nullptr;
volatile int operand = std::numeric_limits<int>::max();
volatile int slot = 3;

int leak() {
    sink = new int[4];
    sink = nullptr;
    return 0;
}

// The leak check must still run to its report when a run-time module holds a heap-allocated
// thread-local block, as every Qt plugin does.
int leakBesidePluginTls(const char* modulePath) {
    void* module = dlopen(modulePath, RTLD_NOW);
    if (module == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto touchPluginTls = reinterpret_cast<char* (*)()>(dlsym(module, "touchPluginTls"));
    if (touchPluginTls == nullptr || touchPluginTls() == nullptr) {
        return 2;
    }
    return leak();
}

int useAfterFree() {
    int* block = new int[4];
    block[slot] = 1;
    delete[] block;
    return block[slot];
}

int overflowSignedInteger() {
    const int value = operand + 1;
    return value == 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "leak") == 0) {
        return leak();
    }
    if (argc == 2 && std::strcmp(argv[1], "use-after-free") == 0) {
        return useAfterFree();
    }
    if (argc == 2 && std::strcmp(argv[1], "signed-overflow") == 0) {
        return overflowSignedInteger();
    }
    if (argc == 3 && std::strcmp(argv[1], "leak-beside-plugin-tls") == 0) {
        return leakBesidePluginTls(argv[2]);
    }
    std::fprintf(stderr,
                 "usage: %s leak|use-after-free|signed-overflow\n"
                 "       %s leak-beside-plugin-tls MODULE\n",
                 argv[0], argv[0]);
    return 2;
}
