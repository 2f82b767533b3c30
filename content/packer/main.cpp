// Packs one bundle source folder into a bundle file: vantrell_packer <source folder> <bundle file>.
#include <iostream>
#include <string>

#include "engine/ContentBundlePacker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vantrell_packer <bundle source folder> <bundle file>\n";
        return 2;
    }
    if (const engine::Status status = engine::ContentBundlePacker::PackFolder(argv[1], argv[2]); !status) {
        std::cerr << "vantrell_packer: " << status.Message() << "\n";
        return 1;
    }
    return 0;
}
