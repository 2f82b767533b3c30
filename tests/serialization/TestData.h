/*
 * Loads recorded files from below VANTRELL_TESTDATA_DIR as raw bytes, or as a string built from
 * that same read, with nullopt for one that can't be opened.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace serialization::testing {

// Recorded files live outside the repository; a test skips when they are absent.
inline std::optional<std::vector<std::uint8_t>> ReadTestData(const std::string& relative) {
    const std::filesystem::path path = std::filesystem::path(VANTRELL_TESTDATA_DIR) / relative;
    // Binary mode keeps CR LF pairs as recorded on Windows too; an empty file gives an empty
    // vector, not nullopt.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::optional<std::string> ReadTestText(const std::string& relative) {
    auto bytes = ReadTestData(relative);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace serialization::testing
