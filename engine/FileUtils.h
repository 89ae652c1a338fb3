#pragma once

#include <string>
#include <vector>

namespace engine {

// Resource search paths (read-only game data) and the writable path (settings,
// downloads, screenshots, logs).
class FileUtils {
public:
    static FileUtils* getInstance();

    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }
    // Absolute names are returned as they are when they exist; "" when nothing is found.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;
    // Bytes of the file ("" when missing); `ok` tells a missing file from an empty one.
    std::string getDataFromFile(const std::string& name, bool* ok = nullptr) const;

    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    std::vector<std::string> listFiles(const std::string& directory) const;
    bool removeFile(const std::string& fullPath) const;
    bool createDirectory(const std::string& fullPath) const;
    bool isDirectoryExist(const std::string& fullPath) const;
    bool removeDirectory(const std::string& fullPath) const;

private:
    FileUtils();
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
};

}  // namespace engine
