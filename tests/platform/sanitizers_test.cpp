// What the sanitizers of the test build must see through.
#include <QLibrary>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

/// The leak check at the program's end is what this test checks. GCC 12's leak check died there
/// when a thread's block of a loaded library's thread-locals began 16 bytes into a page. Which
/// block lands there depends on all that was allocated before it, so each thread here allocates a
/// little more before it reaches the library, until one block lands there; that thread then waits
/// for the end of the program.
TEST(Sanitizers, TheLeakCheckGetsPastAThreadLocalBlockAtTheStartOfAPage)
{
    QLibrary library(THREAD_LOCAL_LIBRARY);
    const auto threadValue = reinterpret_cast<int* (*)()>(library.resolve("threadValue"));
    ASSERT_NE(threadValue, nullptr) << library.errorString().toStdString();

    bool landed = false;
    for (int attempt = 0; attempt < 1024 && !landed; ++attempt) {
        std::promise<bool> atPageStart;
        std::future<bool> answer = atPageStart.get_future();
        std::thread([threadValue, attempt, atPageStart = std::move(atPageStart)]() mutable {
            std::vector<std::unique_ptr<int>> before(attempt % 128);
            for (std::unique_ptr<int>& value : before)
                value = std::make_unique<int>();
            const bool landedHere = reinterpret_cast<std::uintptr_t>(threadValue()) % 4096 == 16;
            atPageStart.set_value(landedHere);
            if (!landedHere)
                return;
            for (;;) // until the program ends
                std::this_thread::sleep_for(std::chrono::hours(1));
        }).detach();
        landed = answer.get();
    }
    EXPECT_TRUE(landed);
}

} // namespace
