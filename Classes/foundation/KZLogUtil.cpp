/*
 * Formats log messages and sends them to a text file per day when _enable is set, otherwise to the
 * engine's log. The writeLog forms fill in the arguments, wrap the message with combine or
 * kzCombine and hand the line to emit, the single way out. The constructor lists what the log
 * folder holds at that moment, and remove works from that list, not from the folder's present
 * content.
 */
#include "KZLogUtil.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {
KZLogUtil* g_instance = nullptr;
constexpr size_t kMessageBytes = 1024;

// Keeps at most 1023 bytes plus the terminator; a longer message is cut, possibly inside a
// multi-byte character. A formatting error gives an empty message.
std::string formatMessage(const char* format, va_list args) {
    char buffer[kMessageBytes];
    int n = vsnprintf(buffer, sizeof buffer, format, args);
    if (n < 0) return std::string();
    return buffer;
}

std::string lastPathComponent(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

KZLogUtil* KZLogUtil::getInstance() {
    if (!g_instance) g_instance = new KZLogUtil();
    return g_instance;
}

// The next getInstance builds a new object, which lists the folder afresh, files written meanwhile
// included.
void KZLogUtil::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

KZLogUtil::KZLogUtil() : _clock([] { return time(nullptr); }) {
    std::string folder = logFolder();
    DIR* dir = opendir(folder.c_str());
    // Normal before the first file write: the folder is created only by currentFilePath, and the
    // list stays empty.
    if (!dir) {
        fprintf(stderr, "cannot open directory: %s\n", folder.c_str());
    } else {
        while (struct dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            struct stat info;
            if (stat((folder + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
                printf("in %*s%s/\n", 4, "", name.c_str());
            }
            // Subfolders are listed as well; remove() sorts them out later.
            _oldFiles.push_back(name);
        }
        closedir(dir);
    }
    engine::log("dir path is %s", folder.c_str());
}

const char* KZLogUtil::levelName(LEVEL_TYPE level) {
    switch (level) {
        case LEVEL_DEBUG: return "Debug";
        case LEVEL_INFO: return "Info";
        case LEVEL_WARNING: return "Warning";
        case LEVEL_ERROR: return "Error";
        default: return "";
    }
}

// The slash at the end is needed, because file names are appended directly.
std::string KZLogUtil::logFolder() { return engine::FileUtils::getInstance()->getWritablePath() + "log/"; }

// File names and time stamps both read _clock here, so replacing it moves them together. A result
// that does not fit the 64 bytes makes strftime return 0 and gives an empty string.
std::string KZLogUtil::formatTime(const char* pattern) const {
    time_t now = _clock();
    struct tm local;
    localtime_r(&now, &local);
    char buffer[64];
    size_t n = strftime(buffer, sizeof buffer, pattern, &local);
    return std::string(buffer, n);
}

// The name is worked out for every line, so the first line after local midnight starts a new file.
// mkdir makes one level only; the writable path must already exist.
std::string KZLogUtil::currentFilePath() const {
    std::string folder = logFolder();
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) mkdir(folder.c_str(), 0755);
    return folder + formatTime("%Y-%m-%d") + ".txt";
}

std::string KZLogUtil::combine(LEVEL_TYPE level, const std::string& tag, const std::string& message) const {
    return "[" + formatTime("%Y-%m-%d %T") + "]-[" + levelName(level) + "]-[" + tag + "]-[Msg:" + message + "]\n";
}

// Gives a record of two lines: time, level, file name without folders, function and line number,
// then the message in braces.
std::string KZLogUtil::kzCombine(LEVEL_TYPE level, const std::string& sourceFile, const std::string& function,
                                 int line, const std::string& message) const {
    return "[" + formatTime("%Y-%m-%d %T") + "]-[" + levelName(level) + "]-[(" + lastPathComponent(sourceFile) +
           " -- " + function + "):" + std::to_string(line) + "\n{" + message + "}\n";
}

void KZLogUtil::emit(const std::string& line) const {
    if (!_enable) {
        // The engine's log ends every line itself.
        std::string text = line;
        if (!text.empty() && text.back() == '\n') text.pop_back();
        engine::log("%s", text.c_str());
        return;
    }
    // Opened and closed for each line, so nothing waits in a buffer between calls. If the file
    // cannot be opened, the line is dropped without notice.
    FILE* file = fopen(currentFilePath().c_str(), "a+");
    if (!file) return;
    fwrite(line.data(), 1, line.size(), file);
    fclose(file);
}

void KZLogUtil::writeLog(const char* format, ...) {
    if (!format || (_enable && !*format)) return;
    va_list args;
    va_start(args, format);
    std::string message = formatMessage(format, args);
    va_end(args);
    emit(combine(LEVEL_INFO, "non", message));
}

void KZLogUtil::writeLog(LEVEL_TYPE level, const char* tag, const char* format, ...) {
    if (!format) return;
    // The level filter applies to file output only, and a level equal to _levelCtrl is dropped
    // too; only higher ones are written.
    if (_enable && (!*format || level <= _levelCtrl)) return;
    va_list args;
    va_start(args, format);
    std::string message = formatMessage(format, args);
    va_end(args);
    if (_enable)
        emit(combine(level, tag ? tag : "", message));
    else
        emit(combine(LEVEL_INFO, "non", message));
}

void KZLogUtil::writeLog(LEVEL_TYPE level, const char* sourceFile, const char* function, int line,
                         const char* format, ...) {
    // This form does not look at _levelCtrl, so every level is written.
    if (!format || (_enable && !*format)) return;
    va_list args;
    va_start(args, format);
    std::string message = formatMessage(format, args);
    va_end(args);
    emit(kzCombine(level, sourceFile ? sourceFile : "", function ? function : "", line, message));
}

// False means either that nothing was listed or that a deletion failed. Subfolders are kept
// without counting as a failure, so a list of folders alone gives true. Today's file goes too if
// it existed when the object was built; the next file write creates it again.
bool KZLogUtil::remove() {
    if (_oldFiles.empty()) return false;
    std::string folder = logFolder();
    bool allRemoved = true;
    std::vector<std::string> kept;
    for (const std::string& name : _oldFiles) {
        std::string path = folder + name;
        struct stat info;
        // A file that has vanished fails stat, falls through to the deletion, fails there as well
        // and stays listed.
        if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            kept.push_back(name);
            continue;
        }
        engine::log("remove the file - %s", name.c_str());
        if (::remove(path.c_str()) != 0) {
            engine::log("could not remove the file - %s", name.c_str());
            allRemoved = false;
            kept.push_back(name);
        }
    }
    // What is gone is no longer listed, so a second call does not report it.
    _oldFiles.swap(kept);
    return allRemoved;
}
