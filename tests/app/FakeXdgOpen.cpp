// Stands in for xdg-open in the window tests: appends the address it was
// given to the file named by KEYLOOM_OPENED_LOG instead of opening it.

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* log = std::getenv("KEYLOOM_OPENED_LOG");
    if (!log || argc != 2) {
        return 2;
    }
    std::FILE* file = std::fopen(log, "a");
    if (!file) {
        return 1;
    }
    std::fprintf(file, "%s\n", argv[1]);
    return std::fclose(file) == 0 ? 0 : 1;
}
