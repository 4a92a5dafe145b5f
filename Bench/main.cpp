#include <cstdlib>
#include <exception>

#include <benchmark/benchmark.h>

#include "Core/Log.h"
#include "Support/Figures.h"

int main(int count, char** arguments) try {
    // The game runs as it does in a window, but unseen and unheard, and on the software driver.
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/0);
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "true", /*replace=*/0);

    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printFigures();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    engine::logLine("vantor_bench: {}", error.what());
    return EXIT_FAILURE;
}
