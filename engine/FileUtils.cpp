/*
 * Resolves file names against an ordered list of directories and reads, writes, lists and removes
 * files through std::filesystem. Reads go through fullPathForFilename, so a relative name is tried
 * in each search directory in turn, while writing, listing and removing take their path as given.
 * Directory strings are stored with a trailing slash so that a name can be appended directly. The
 * filesystem calls take an error_code, so a failure shows up as false or an empty result instead
 * of an exception.
 */
#include "FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// "data" becomes "data/" and "data/" is unchanged. An empty path stays empty, since adding a slash
// would turn it into the root directory.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    // Created on first use and not deleted, so it stays usable while other static objects are
    // being destroyed.
    static FileUtils* utils = new FileUtils();
    return utils;
}

FileUtils::FileUtils() {
    const char* resources = std::getenv("WW_RESOURCES");
    // An empty variable counts as unset. The fallback is joined by literal concatenation, so
    // WW_SOURCE_DIR must be a string literal.
    _searchPaths.push_back(withSlash(resources && *resources ? resources : WW_SOURCE_DIR "/Resources"));
    const char* writable = std::getenv("WW_WRITABLE_PATH");
    if (writable && *writable) {
        _writablePath = withSlash(writable);
    } else {
        const char* home = std::getenv("HOME");
        // With HOME set to /home/ann this gives "/home/ann/.werewolf-client/". Nothing is created
        // on disk here; writeStringToFile makes missing parent directories when it needs them.
        _writablePath = withSlash(std::string(home && *home ? home : "/tmp") + "/.werewolf-client");
    }
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string entry = withSlash(path);
    if (front) {
        // The first match wins, so an entry at the front overrides files of the same name in later
        // directories.
        _searchPaths.insert(_searchPaths.begin(), entry);
    } else {
        _searchPaths.push_back(entry);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths.clear();
    for (const auto& path : paths) _searchPaths.push_back(withSlash(path));
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    std::error_code ec;
    // Absolute names bypass the search list. A directory is not a regular file, so its name
    // resolves to "".
    if (name.front() == '/') return fs::is_regular_file(name, ec) ? name : "";
    for (const auto& dir : _searchPaths) {
        std::string candidate = dir + name;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::string FileUtils::getDataFromFile(const std::string& name, bool* ok) const {
    // Cleared before any early return, so it turns true only once the file has been found and
    // opened.
    if (ok) *ok = false;
    std::string path = fullPathForFilename(name);
    if (path.empty()) return "";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    std::ostringstream data;
    // An empty file inserts nothing, and str() then gives "" with ok still set to true.
    data << in.rdbuf();
    if (ok) *ok = true;
    return data.str();
}

std::string FileUtils::getStringFromFile(const std::string& name) const { return getDataFromFile(name); }

std::string FileUtils::getWritablePath() const { return _writablePath; }

void FileUtils::setWritablePath(const std::string& path) { _writablePath = withSlash(path); }

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    std::error_code ec;
    fs::path target(fullPath);
    // The error is not checked here because opening the file below fails if the directory is
    // missing. A bare name such as "a.txt" has no parent to create.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out) {
        log("FileUtils: cannot write %s", fullPath.c_str());
        return false;
    }
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

std::vector<std::string> FileUtils::listFiles(const std::string& directory) const {
    std::vector<std::string> names;
    std::error_code ec;
    // Lists one level only, subdirectories included, in no particular order. A directory that
    // can't be opened gives an empty list; an error midway ends the walk with the names collected
    // so far.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().string());
    }
    return names;
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    std::error_code ec;
    // fs::remove would also delete an empty directory, so the type is checked first.
    return fs::is_regular_file(fullPath, ec) && fs::remove(fullPath, ec);
}

bool FileUtils::createDirectory(const std::string& fullPath) const {
    std::error_code ec;
    fs::create_directories(fullPath, ec);
    // Tests the end state, so a directory that already existed counts as success.
    return fs::is_directory(fullPath, ec);
}

bool FileUtils::isDirectoryExist(const std::string& fullPath) const {
    std::error_code ec;
    return fs::is_directory(fullPath, ec);
}

bool FileUtils::removeDirectory(const std::string& fullPath) const {
    std::error_code ec;
    if (!fs::is_directory(fullPath, ec)) return false;
    fs::remove_all(fullPath, ec);
    return !ec;
}

}  // namespace engine
