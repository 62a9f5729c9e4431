// A main for the fuzz targets where libFuzzer is not linked (any compiler):
// runs the target once on each file given, and on each file inside each
// folder given, in name order, so that the committed seeds are replayed by
// the suite. A crash, a sanitizer report or an exception ends the program
// the way it would end the fuzzer; reading an input that is not there fails.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool replay(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s INPUT_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::filesystem::path> inputs;
        std::error_code error;
        if (std::filesystem::is_directory(argv[i], error)) {
            for (const auto& entry : std::filesystem::directory_iterator(argv[i], error))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
            if (error) {
                std::fprintf(stderr, "cannot list %s\n", argv[i]);
                return 1;
            }
            std::sort(inputs.begin(), inputs.end());
        } else {
            inputs.push_back(argv[i]);
        }
        for (const auto& input : inputs) {
            if (!replay(input))
                return 1;
            ++replayed;
        }
    }
    // A folder that held nothing replays nothing: say so, since that is no check.
    if (replayed == 0) {
        std::fprintf(stderr, "no inputs found\n");
        return 1;
    }
    std::printf("%d inputs replayed\n", replayed);
    return 0;
}
