// Runs the headless tool from a test.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

// Runs dududu-auto with the arguments; returns its exit code and fills the output (stdout and stderr).
inline int runTool(const std::string& arguments, std::string& output) {
    const std::string command = std::string("'") + DUDUDU_AUTO + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    output.clear();
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
