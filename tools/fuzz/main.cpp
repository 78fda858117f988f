// libFuzzer's entry points. It leaves options that start with two dashes to us: `--target=NAME`.
#include "fuzz/mutation.h"
#include "fuzz/targets.h"

#include <cstdlib>

using namespace Vantor;

namespace {

const Fuzz::Target* chosen = nullptr;

} // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const std::string_view argument : std::span(*argv, *argc))
        for (const Fuzz::Target& target : Fuzz::Targets())
            if (argument == fmt::format("--target={}", target.name)) chosen = &target;
    if (chosen) return 0;

    fmt::print(stderr, "Give --target=NAME, where NAME is a folder of tools/fuzz/seeds.\n");
    std::exit(2);
}

int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Fuzz::Rig rig;
    chosen->Run(rig, {data, size});
    return 0;
}

/// Half of the mutations are libFuzzer's own.
std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    Random random(seed);
    if (random.Index(2) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    return Fuzz::Mutate({data, size}, random).copy(data, maxSize);
}

} // extern "C"
