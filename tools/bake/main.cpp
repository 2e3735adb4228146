/*
 * Runs the whole bake from three command line arguments and reports through the exit status: 2 for
 * a wrong call, 1 for a bake that threw, with its message on stderr, and 0 otherwise.
 */
#include "tools/bake/Bake.h"

#include <cstdio>

int main(int argumentCount, char** arguments) {
    if (argumentCount != 4) {
        std::fputs("usage: bake SOURCES CODE BUILD\n"
                   "Bakes SOURCES into BUILD/assets. CODE is the baker's own source folder.\n",
                   stderr);
        return 2;
    }
    try {
        const std::string build = arguments[3];
        const int jobs = bake::bakeAll({.sources = arguments[1],
                                        .output = build + "/assets",
                                        .cache = build + "/bake-cache",
                                        .code = arguments[2]});
        // With no jobs run, success stays silent.
        if (jobs > 0)
            std::printf("Baked the assets in %d jobs\n", jobs);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
