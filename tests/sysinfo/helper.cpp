// Started by the Windows platform tests: writes the file it was started from, its
// argument count and its command line to the file KWARVEX_MARKER names.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>

int main(int argc, char*[]) {
    const char* marker = std::getenv("KWARVEX_MARKER");
    if (!marker) {
        return 1;
    }
    char module[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    const std::string partial = std::string(marker) + ".part";
    if (FILE* f = std::fopen(partial.c_str(), "w")) {
        std::fprintf(f, "%s\n%d\n%s\n", module, argc, GetCommandLineA());
        std::fclose(f);
        MoveFileExA(partial.c_str(), marker, MOVEFILE_REPLACE_EXISTING);
    }
    return 0;
}
