#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"

enum LEVEL_TYPE {
    LEVEL_NONE = 0,
    LEVEL_DEBUG = 1,
    LEVEL_INFO = 2,
    LEVEL_WARNING = 3,
    LEVEL_ERROR = 4,
};

// Levelled diagnostics logger. Disabled, lines go to the engine's log;
// enabled, they are appended to one file a day, "<writable>/log/%Y-%m-%d.txt".
// Meant for one thread at a time.
class KZLogUtil : public engine::Ref {
public:
    static KZLogUtil* getInstance();
    // Drops the singleton so that the next getInstance starts afresh (tests).
    static void destroyInstance();

    virtual bool getEnable() const { return _enable; }
    virtual void setEnable(bool enable) { _enable = enable; }
    virtual LEVEL_TYPE getLevelCtrl() const { return _levelCtrl; }
    virtual void setLevelCtrl(LEVEL_TYPE level) { _levelCtrl = level; }
    virtual std::string getFileName() const { return _fileName; }
    virtual void setFileName(const std::string& name) { _fileName = name; }

    void writeLog(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void writeLog(LEVEL_TYPE level, const char* tag, const char* format, ...) __attribute__((format(printf, 4, 5)));
    void writeLog(LEVEL_TYPE level, const char* sourceFile, const char* function, int line, const char* format, ...)
        __attribute__((format(printf, 6, 7)));

    // Deletes the files found in the log folder when the logger was created
    // (folders are left alone). False when there was nothing to delete or a
    // removal failed.
    bool remove();

    std::string combine(LEVEL_TYPE level, const std::string& tag, const std::string& message) const;
    std::string kzCombine(LEVEL_TYPE level, const std::string& sourceFile, const std::string& function, int line,
                          const std::string& message) const;

    // Name written into a line for a level; "" for a value outside the table.
    static const char* levelName(LEVEL_TYPE level);
    // The clock that dates the lines and picks the day's file.
    void setClock(std::function<time_t()> clock) { _clock = std::move(clock); }
    const std::vector<std::string>& getOldFiles() const { return _oldFiles; }
    // "<writable path>log/".
    static std::string logFolder();
    // The file the lines of the current day go to; creates the folder.
    std::string currentFilePath() const;

private:
    KZLogUtil();
    std::string formatTime(const char* pattern) const;
    void emit(const std::string& line) const;

    bool _enable = false;
    LEVEL_TYPE _levelCtrl = LEVEL_NONE;
    std::string _fileName = "log.txt";
    std::vector<std::string> _oldFiles;
    std::function<time_t()> _clock;
};
