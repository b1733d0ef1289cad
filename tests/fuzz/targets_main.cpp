// The fuzz targets' one program: libFuzzer's two entry points hand over to
// the target the program was started as (the file name of argv[0], a link
// named after the target).
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace fuzz {
namespace {

struct Target
{
    TargetStart start = nullptr;
    TargetInput input = nullptr;
};

std::map<std::string, Target>& Targets()
{
    static std::map<std::string, Target> targets;
    return targets;
}

TargetInput chosen = nullptr;

}  // namespace

bool RegisterTarget(const char* name, TargetStart start, TargetInput input)
{
    Targets()[name] = Target{start, input};
    return true;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const std::string path = *argc > 0 ? (*argv)[0] : "";
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const auto found = fuzz::Targets().find(name);
    if (found == fuzz::Targets().end()) {
        std::fprintf(stderr, "%s is no fuzz target; run one of the links named after them:\n", name.c_str());
        for (const auto& [target, functions] : fuzz::Targets())
            std::fprintf(stderr, "  %s\n", target.c_str());
        std::exit(2);
    }
    fuzz::chosen = found->second.input;
    return found->second.start(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzz::chosen(data, size);
}
