// pivora-solve run as a user runs it, for the tests of the command line: its
// exit status and what it prints, caught in a scratch folder of the test
// program that goes when the program ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace pivora {

struct Result {
    int exit = -1;
    std::string out;
    std::string err;
};

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pivora_solve_test_" + std::to_string(::getpid()));
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
};

inline const std::filesystem::path& Scratch()
{
    static const ScratchFolder folder;
    return folder.path;
}

// Runs pivora-solve with the arguments (already quoted where needed) and,
// when given, a file on standard input.
inline Result Solve(const std::string& arguments, const std::string& standardInput = "")
{
    const std::filesystem::path out = Scratch() / "out.txt";
    const std::filesystem::path err = Scratch() / "err.txt";
    std::string command = std::string(PIVORA_SOLVE) + " " + arguments + " >" + out.string() + " 2>" + err.string();
    if (!standardInput.empty())
        command += " <" + standardInput;
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), ReadText(out), ReadText(err)};
}

} // namespace pivora
