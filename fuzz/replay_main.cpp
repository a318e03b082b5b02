// Runs a harness over the files named on its command line, as libFuzzer would run one input: the
// committed corpus replayed as ordinary tests in every build, without clang.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_check.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << argv[i] << "\n";
            return 1;
        }
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    return 0;
}
