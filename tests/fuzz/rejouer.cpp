// Runs a fuzz target over the inputs of its corpus, once each, without
// libFuzzer: every file named, and every file of every folder named, in
// name order.  Options (-runs=0 and the like, for libFuzzer) are ignored.
// A fault of the target stops the run, as libFuzzer would.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille);

int main(int argc, char *argv[])
{
    std::vector<std::filesystem::path> entrees;
    for (int k = 1; k < argc; ++k) {
        const std::string argument = argv[k];
        if (argument.starts_with('-'))
            continue;
        if (std::filesystem::is_directory(argument)) {
            for (const auto &f : std::filesystem::directory_iterator(argument))
                if (f.is_regular_file())
                    entrees.push_back(f.path());
        } else {
            entrees.push_back(argument);
        }
    }
    std::sort(entrees.begin(), entrees.end());
    if (entrees.empty()) {
        std::fprintf(stderr, "Aucune entrée à rejouer.\n");
        return 2;
    }
    for (const auto &chemin : entrees) {
        std::ifstream f(chemin, std::ios::binary);
        const std::vector<char> octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        if (!f.eof() && f.fail()) {
            std::fprintf(stderr, "Lecture impossible : %s\n", chemin.c_str());
            return 2;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(octets.data()), octets.size());
    }
    std::printf("%zu entrées rejouées\n", entrees.size());
    return 0;
}
