/*
 * Resolves asset names to paths and handles the writable folder. `pathOf` and `read` build on
 * `find` and turn a missing file into an `AssetError`, while the checks on writable files ignore
 * file system errors.
 */
#include "engine/files/Files.h"

#include "engine/core/Errors.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

} // namespace

Files::Files(std::string assetFolder, const std::string& dataFolder)
    : root(std::move(assetFolder)) {
    std::error_code error;
    fs::create_directories(dataFolder, error);
    // `canonical` needs an existing folder, so creating it comes first.
    fs::path folder = fs::canonical(dataFolder, error);
    // Then nothing can be written there, which the store tells.
    if (error)
        folder = fs::absolute(dataFolder, error);
    // Appending an empty name adds the closing separator, so that "/data" becomes "/data/".
    writable = (folder / "").string();
}

std::optional<std::string> Files::find(std::string_view name) const {
    // Appending an absolute name replaces all before it.
    for (const std::string& folder : searchPaths)
        if (const fs::path path = fs::path(root) / folder / name; isFile(path))
            return path.string();
    if (const fs::path path = fs::path(root) / name; isFile(path))
        return path.string();
    return std::nullopt;
}

std::string Files::pathOf(std::string_view name) const {
    if (std::optional<std::string> path = find(name))
        return std::move(*path);
    throw AssetError("no such file");
}

std::string Files::read(std::string_view name) const {
    const std::string path = pathOf(name);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // On error `file_size` returns the largest possible value, which must not become the length of
    // the string.
    std::string content(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Reading fewer bytes than the size counts as a failure; an empty file succeeds and gives an
    // empty string.
    if (error || !file.read(content.data(), std::ssize(content)))
        throw AssetError("cannot be read");
    return content;
}

bool Files::writableFileExists(std::string_view name) const {
    return isFile(fs::path(writable) / name);
}

void Files::removeWritableFile(std::string_view name) const {
    std::error_code ignored;
    fs::remove(fs::path(writable) / name, ignored);
}

} // namespace engine
