// Starts two Windows programs by turns, RUNS times each, and measures for each the time
// from CreateProcess until it first waits for input with nothing left to do
// (WaitForInputIdle): its windows created, shown and painted. Also the working set once
// it idles. One Wine process drives every run, so none pays for Wine's own launcher.
// Usage: windows_launcher RUNS FIRST.exe SECOND.exe
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct sample {
    double ms;
    double working_set_mb;
};

sample run(const wchar_t* exe) {
    LARGE_INTEGER frequency, start, idle;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::wstring command = L"\"" + std::wstring(exe) + L"\"";
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(exe, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi)) {
        std::fwprintf(stderr, L"cannot start %ls\n", exe);
        std::exit(1);
    }
    WaitForInputIdle(pi.hProcess, 60000);
    QueryPerformanceCounter(&idle);
    Sleep(500); // settled: the clock's first ticks are in
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(pi.hProcess, &memory, sizeof memory);
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, INFINITE);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return {static_cast<double>(idle.QuadPart - start.QuadPart) * 1000.0 /
                static_cast<double>(frequency.QuadPart),
            static_cast<double>(memory.WorkingSetSize) / (1024.0 * 1024.0)};
}

double fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 4) {
        std::fputs("usage: windows_launcher RUNS FIRST.exe SECOND.exe\n", stderr);
        return 2;
    }
    const int runs = std::max(1, _wtoi(argv[1]));
    std::vector<double> ms[2], mb[2];
    // By turns, each first in every other pair and after a pause: a program started right
    // after another pays for the X server and Wine still tidying up after that one.
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            const int p = i % 2 == 0 ? k : 1 - k;
            Sleep(200);
            const sample s = run(argv[2 + p]);
            ms[p].push_back(s.ms);
            mb[p].push_back(s.working_set_mb);
        }
    }
    // The fastest run is what the program costs; the rest is the machine's noise.
    std::printf("%d runs each   to idle: fastest   median   working set\n", runs);
    for (int p = 0; p < 2; ++p) {
        std::printf("%-14s %11.1f ms %7.1f ms %10.1f MB\n", p == 0 ? "first" : "second",
                    fastest(ms[p]), median(ms[p]), median(mb[p]));
    }
    std::printf("%-14s %11.2f x %7.2f x %10.2f x\n", "second/first", fastest(ms[1]) / fastest(ms[0]),
                median(ms[1]) / median(ms[0]), median(mb[1]) / median(mb[0]));
    return 0;
}
