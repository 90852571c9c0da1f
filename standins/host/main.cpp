// The `lumox` program: a stand-in for the video editor that loads the modules.

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    const bool askedForHelp = argc == 2 && std::string_view(argv[1]) == "--help";
    std::fputs("usage: lumox --help\n", askedForHelp ? stdout : stderr);
    return askedForHelp ? 0 : 2;
}
