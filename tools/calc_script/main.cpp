// calc_script: runs one calculator window headless from a scenario file.
#include "scenario.h"

#include <fstream>
#include <iostream>
#include <string_view>

// Status 2 covers a wrong argument count and an unreadable file as well as a scenario line that
// could not run.
int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: calc_script SCENARIO_FILE | -\n";
        return 2;
    }
    const std::string_view path = argv[1];
    // A file that is itself named - has to be given as ./-.
    if (path == "-")
        return run_scenario(std::cin, std::cout, std::cerr);
    std::ifstream file{std::string(path)};
    if (!file) {
        std::cerr << "calc_script: cannot read " << path << '\n';
        return 2;
    }
    return run_scenario(file, std::cout, std::cerr);
}
