// Files of the user folder read and replaced whole: a reader never waits on something that is
// not a plain file, and a writer never leaves a half-written file in the place of the old one.
#pragma once

#include <cstddef>
#include <string>

namespace core {

// Reads at most `maxBytes` of a regular file into `text`. False when the path is missing, is
// not a regular file (a folder, a FIFO, a device) or cannot be read; `tooLarge` (when given)
// says the file holds more than `maxBytes` (the first `maxBytes` are still read).
bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string& text, bool* tooLarge = nullptr);

// Replaces the file with the bytes without ever leaving a half-written file in its place: the
// bytes go to a temporary file of a name of its own in the same folder, are flushed to the disk
// and then renamed over the old one. An existing file keeps its permissions. On failure the old
// file is untouched, no temporary is left and `error` tells what failed.
struct WriteError {
    int number = 0;
    std::string description;
    int label = 0;  // the failing step: 1 open, 2 write, 3 close, 4 rename
};
bool replaceFile(const std::string& path, const std::string& bytes, WriteError* error = nullptr);

// True for the name of a temporary that replaceFile makes (and older versions made).
bool isReplaceTemporary(const std::string& fileName);

// Removes the temporaries a killed writer left in the folder; returns how many went.
int removeStaleTemporaries(const std::string& folder);

}  // namespace core
