/*
 * Helpers that share no state except an optional fixed clock, which is atomic so that threads can
 * read the time while another sets it. jsonToMap flattens the top level of a JSON object into
 * text, and conversionBigUnit shortens amounts for display.
 */
#include "KZHelpTool.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <atomic>
#include <cstdio>
#include <ctime>

#include "engine/Log.h"

std::map<std::string, std::string> KZHelpTool::jsonToMap(const std::string& text) {
    std::map<std::string, std::string> result;
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) {
        engine::log("Parsing to document failed: %s at %zu", rapidjson::GetParseError_En(document.GetParseError()),
                    document.GetErrorOffset());
        return result;
    }
    if (!document.IsObject()) {
        engine::log("Parsing to document failed: the root is not an object");
        return result;
    }
    for (auto it = document.MemberBegin(); it != document.MemberEnd(); ++it) {
        std::string name(it->name.GetString(), it->name.GetStringLength());
        if (result.count(name)) continue;
        const rapidjson::Value& value = it->value;
        if (value.IsString()) {
            // The length is passed along, so a string with a zero character inside is not cut
            // there.
            result.emplace(name, std::string(value.GetString(), value.GetStringLength()));
        } else if (value.IsInt64()) {
            // The whole value: ids and expiry times above 2^31 must not wrap.
            result.emplace(name, std::to_string(value.GetInt64()));
        } else if (value.IsUint64()) {
            // Reached only by numbers above the signed 64-bit range, because the branch before
            // took the smaller ones.
            result.emplace(name, std::to_string(value.GetUint64()));
        } else if (value.IsBool()) {
            result.emplace(name, value.GetBool() ? "true" : "false");
        } else if (value.IsNull()) {
            result.emplace(name, "Null");
        }
    }
    return result;
}

namespace {
std::atomic<int64_t> g_fixedTime{0};
}  // namespace

int64_t KZHelpTool::getCurrentTime() {
    int64_t fixed = g_fixedTime.load();
    // Zero stands for "not fixed", so the clock cannot be fixed at the epoch itself.
    return fixed != 0 ? fixed : static_cast<int64_t>(time(nullptr));
}

void KZHelpTool::setCurrentTimeForTests(int64_t seconds) { g_fixedTime.store(seconds); }

std::string KZHelpTool::conversionBigUnit(int value) {
    char buffer[64];
    // Negative amounts end here too and stay plain: -20000 gives "-20000".
    if (value <= 9999) {
        snprintf(buffer, sizeof buffer, "%d", value);
    } else if (value % 10000 == 0) {
        snprintf(buffer, sizeof buffer, "%d万", value / 10000);
    } else {
        int rest = value % 10000;
        float units = static_cast<float>(value) / 10000.0f;
        // The remainder picks the decimals: 15000 leaves 5000 and gives "1.5万", 10200 leaves 200
        // and gives "1.02万", 12340 leaves 2340 and gives "1.234万". Three is the most, so a fourth
        // digit is rounded: 19999 gives "2.000万".
        const char* format = rest % 1000 == 0 ? "%.1f万" : rest % 100 == 0 ? "%.2f万" : "%.3f万";
        snprintf(buffer, sizeof buffer, format, static_cast<double>(units));
    }
    return buffer;
}
