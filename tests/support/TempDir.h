#pragma once

// A scratch folder for one test, removed with it.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace keyloom::testing {

class TTempDir {
  public:
    TTempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "keyloom-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
    }
    ~TTempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    std::filesystem::path Path() const { return path_; }

    // Writes the bytes as the file name in this folder; returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return file.string();
    }

  private:
    std::filesystem::path path_;
};

}  // namespace keyloom::testing
