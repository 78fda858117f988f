/*
 * Plays a script from standard input and writes the answers to standard output; errors go to
 * standard error, so they do not mix with the answers.
 */
#include "app/command_line.h"
#include "playtest/commands.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace Vantor;
    try {
        const auto options = ParseCommandLine(Program::Playtest, {argv, argv + argc});
        // No options and no exception means there is nothing to play, which counts as success.
        if (!options) return EXIT_SUCCESS;
        Playtest::Player player(*options);
        Playtest::RunScript(player, std::cin, std::cout);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "vantor-playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
