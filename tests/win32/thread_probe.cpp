// Run once before the 32-bit suites, under the emulator that runs them: threads started
// together must each run on a thread block of their own. An emulator that shares one
// descriptor table between a process's threads (qemu-user before 8.0) lets a Wine thread
// run on another's block, and the suites then crash at random. Prints "own thread blocks"
// and returns 0 when every round was right.
#include <array>
#include <atomic>
#include <cstdio>
#include <set>
#include <thread>
#include <windows.h>

namespace {

constexpr int threads = 3;
thread_local int own_index = -1;

// The thread block as %fs says it is, read anew at each call (GCC 12 misreads the bounds
// of the header's NtCurrentTeb).
void* thread_block() {
    void* self;
    asm volatile("movl %%fs:0x18, %0" : "=r"(self));
    return self;
}

struct seen {
    DWORD id = 0;
    void* block = nullptr;
    bool steady = false;
};

// What went wrong in a round, or nothing.
const char* round_goes_wrong() {
    std::atomic<int> started{0};
    std::atomic<int> looked{0};
    std::array<seen, threads> seen_by{};
    {
        std::array<std::jthread, threads> running;
        for (int i = 0; i < threads; ++i) {
            running[i] = std::jthread([&, i] {
                own_index = i;
                seen& s = seen_by[i];
                s.id = GetCurrentThreadId();
                s.block = thread_block();
                ++started;
                const auto same = [&] {
                    return own_index == i && GetCurrentThreadId() == s.id &&
                           thread_block() == s.block;
                };
                // Each looks again while the others start and make calls of their own, and
                // stays until all have looked: a thread that ended could hand its id and
                // its block on to one started after it.
                bool steady = true;
                for (int look = 0; steady && (look < 200 || started.load() < threads); ++look) {
                    steady = same();
                    if (look % 8 == 0) {
                        Sleep(0);
                    }
                }
                ++looked;
                while (steady && looked.load() < threads) {
                    steady = same();
                    Sleep(0);
                }
                s.steady = steady;
            });
        }
    }
    std::set<DWORD> ids;
    std::set<void*> blocks;
    for (const seen& s : seen_by) {
        if (!s.steady) {
            return "a thread's block or id changed under it";
        }
        ids.insert(s.id);
        blocks.insert(s.block);
    }
    if (ids.size() != threads) {
        return "two threads had one id";
    }
    return blocks.size() == threads ? nullptr : "two threads had one block";
}

} // namespace

int main() {
    for (int round = 0; round < 50; ++round) {
        if (const char* wrong = round_goes_wrong()) {
            std::printf("threads share a thread block: %s (round %d)\n", wrong, round + 1);
            return 1;
        }
    }
    std::printf("own thread blocks\n");
    return 0;
}
