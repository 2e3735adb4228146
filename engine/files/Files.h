#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds assets through the search paths, and knows the one folder that the game may write to.
class Files {
public:
    Files(std::string assetFolder, const std::string& dataFolder);

    /// Folders under the asset folder, searched in order; the asset folder itself comes last.
    void setSearchPaths(std::vector<std::string> folders) { searchPaths = std::move(folders); }

    /// The full path of an asset. An absolute path stands for itself.
    std::optional<std::string> find(std::string_view name) const;

    // These two throw `AssetError`.
    std::string pathOf(std::string_view name) const;
    std::string read(std::string_view name) const;

    /// Absolute, and ends with a slash.
    const std::string& writablePath() const { return writable; }
    bool writableFileExists(std::string_view name) const;
    void removeWritableFile(std::string_view name) const;

private:
    std::string root;
    std::string writable;
    std::vector<std::string> searchPaths;
};

} // namespace engine
