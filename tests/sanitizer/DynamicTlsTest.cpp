// The leak check must survive a run-time loaded module whose thread-local block the allocator
// places 16 bytes into a page (see tests/support/SanitizerDefaults.cpp): on a fresh machine the GL
// driver's block landed there and every pixel test died at exit.
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::uintptr_t kPage = 4096;

TEST(DynamicTls, TheLeakCheckSurvivesABlockThatOpensAPage) {
    void* module = dlopen(SNIPER_TINY_TLS_MODULE, RTLD_NOW);
    ASSERT_NE(module, nullptr) << dlerror();
    auto touch = reinterpret_cast<char* (*)()>(dlsym(module, "tiny_tls_touch"));
    ASSERT_NE(touch, nullptr);

    // The block is allocated on first touch, with the same size as these chunks; they come out
    // of their class one after the other, so stop right before one that opens a page.
    std::vector<void*> filler;
    filler.reserve(100000);
    while (filler.size() < 100000) {
        void* chunk = std::malloc(24);
        filler.push_back(chunk);
        if (reinterpret_cast<std::uintptr_t>(chunk) % kPage == kPage - 32)
            break;
    }
    const auto block = reinterpret_cast<std::uintptr_t>(touch());
    ASSERT_EQ(block % kPage, 16u) << "the block did not land where it shows the fault";

    __lsan_do_recoverable_leak_check(); // dies here when the runtime guesses the block's extent

    for (void* chunk : filler)
        std::free(chunk);
}

} // namespace
