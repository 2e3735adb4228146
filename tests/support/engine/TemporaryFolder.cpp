#include "tests/support/engine/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace support {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : folder(fs::temp_directory_path() / "quorrin2-XXXXXX") {
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make the folder " + folder);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void TemporaryFolder::write(std::string_view name, std::string_view content) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string TemporaryFolder::read(std::string_view name) const {
    std::ifstream file(*this / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace support
