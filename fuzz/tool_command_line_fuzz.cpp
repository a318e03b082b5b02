// The headless tool's command line: the input is the arguments, separated by NUL bytes. Whatever
// they are, the tool ends with 0 after writing its answer, or with 2 after saying what is wrong;
// nothing escapes its main. Runs that are long by request (bench, many deals) are left out.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"

// The tool's own main, compiled under this name for the harness.
int dududuAutoMain(int argc, char** argv);

namespace {

// One of the standard streams sent into memory while the tool runs; how much it wrote is kept.
class Capture {
public:
    explicit Capture(int fd) : fd_(fd), saved_(dup(fd)), memory_(memfd_create("capture", MFD_CLOEXEC)) {
        dup2(memory_, fd_);
    }
    // Puts the stream back; returns the number of bytes written to it.
    long end() {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        dup2(saved_, fd_);
        close(saved_);
        const long bytes = lseek(memory_, 0, SEEK_END);
        close(memory_);
        return bytes;
    }

private:
    int fd_, saved_, memory_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"dududu-auto"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    words.push_back(word);
    if (words.size() > 40) return 0;
    if (words[1] == "bench") return 0;
    for (std::size_t i = 2; i + 1 < words.size(); ++i)
        if ((words[i] == "--count" || words[i] == "--hands") && words[i + 1].size() > 2) return 0;

    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    Capture out(1), err(2);
    const int status = dududuAutoMain(static_cast<int>(words.size()), argv.data());
    const long errBytes = err.end(), outBytes = out.end();
    fuzz::require(status == 0 || status == 2, "the tool ends with 0 or 2");
    if (status == 0) fuzz::require(outBytes > 0, "a success writes its answer");
    if (status == 2) fuzz::require(errBytes > 0, "a refusal says what is wrong");
    return 0;
}
