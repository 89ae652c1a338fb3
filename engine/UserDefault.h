#pragma once

#include <map>
#include <string>

namespace engine {

// Small persistent settings, one file under the writable path, written on
// every change so that they survive a crash or a kill.
class UserDefault {
public:
    static UserDefault* getInstance();
    // Forgets the loaded values; the next getInstance reads the file again.
    static void destroyInstance();
    static const char* const kFileName;

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key) const { return _values.count(key) != 0; }
    void flush();
    std::string filePath() const;

private:
    UserDefault();
    void load();
    void set(const std::string& key, const std::string& value);
    const std::string* find(const std::string& key) const;

    std::map<std::string, std::string> _values;
};

}  // namespace engine
