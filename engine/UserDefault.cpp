/*
 * Keeps settings as strings in memory and mirrors them in one text file under the writable path.
 * The first getInstance() loads that file; typed getters parse the stored text, and typed setters
 * format their value and pass it to set(). Each set() rewrites the whole file, so callers need no
 * flush() of their own.
 */
#include "UserDefault.h"

#include <cstdlib>
#include <sstream>

#include "FileUtils.h"
#include "Log.h"

namespace engine {

namespace {
UserDefault* g_instance = nullptr;

// One "key<TAB>value" line per setting; tabs, newlines and backslashes escaped.
std::string escape(const std::string& text) {
    // With tabs escaped, the first raw tab in a line can only be the separator. Escaping the
    // backslash keeps a typed backslash and t apart from a real tab.
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char next = text[++i];
        // Any other character stands for itself, which is also how a doubled backslash becomes one
        // again.
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}
}  // namespace

const char* const UserDefault::kFileName = "UserDefault.txt";

UserDefault* UserDefault::getInstance() {
    if (!g_instance) {
        g_instance = new UserDefault();
        g_instance->load();
    }
    return g_instance;
}

void UserDefault::destroyInstance() {
    // Nothing needs saving here, as set() has already written. Pointers from getInstance() become
    // invalid, and the next call loads the file again.
    delete g_instance;
    g_instance = nullptr;
}

UserDefault::UserDefault() = default;

// No separator is added, so the writable path has to end with one.
std::string UserDefault::filePath() const { return FileUtils::getInstance()->getWritablePath() + kFileName; }

void UserDefault::load() {
    _values.clear();
    bool ok = false;
    std::string data = FileUtils::getInstance()->getDataFromFile(filePath(), &ok);
    // An unreadable file leaves the map empty, and getters then return their defaults.
    if (!ok) return;
    std::istringstream in(data);
    std::string line;
    while (std::getline(in, line)) {
        size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        _values[unescape(line.substr(0, tab))] = unescape(line.substr(tab + 1));
    }
}

void UserDefault::flush() {
    std::string data;
    for (const auto& kv : _values) {
        data += escape(kv.first) + "\t" + escape(kv.second) + "\n";
    }
    // After a failed write the values stay in memory, and the next flush() tries the whole set
    // again.
    if (!FileUtils::getInstance()->writeStringToFile(data, filePath())) {
        log("UserDefault: settings not saved");
    }
}

// The result points into _values, so use it before the map changes.
const std::string* UserDefault::find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void UserDefault::set(const std::string& key, const std::string& value) {
    _values[key] = value;
    flush();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const std::string* value = find(key);
    // Only the exact text "true" counts; a stored "1" reads as false, not as the default.
    return value ? *value == "true" : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const std::string* value = find(key);
    // The default covers a missing key only. Stored text that is not a number gives 0, and "12abc"
    // gives 12.
    return value ? std::atoi(value->c_str()) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    const std::string* value = find(key);
    return value ? std::strtof(value->c_str(), nullptr) : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    const std::string* value = find(key);
    return value ? std::strtod(value->c_str(), nullptr) : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const std::string* value = find(key);
    return value ? *value : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, value ? "true" : "false"); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, std::to_string(value)); }

void UserDefault::setFloatForKey(const std::string& key, float value) {
    std::ostringstream out;
    // Nine significant digits bring any float back unchanged; std::to_string has six decimals and
    // would turn 0.0000001 into zero.
    out.precision(9);
    out << value;
    set(key, out.str());
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    std::ostringstream out;
    // A double needs 17 digits for the same round trip.
    out.precision(17);
    out << value;
    set(key, out.str());
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

void UserDefault::deleteValueForKey(const std::string& key) {
    // Deleting an absent key does not touch the file.
    if (_values.erase(key)) flush();
}

}  // namespace engine
