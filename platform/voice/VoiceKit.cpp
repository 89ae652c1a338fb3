/*
 * Writes each voice call down as text in a mutex-guarded list; joining also returns an answer set
 * beforehand.
 */
#include "VoiceKit.h"

#include <mutex>

namespace {
std::mutex g_mutex;
std::vector<std::string> g_calls;
bool g_joinAnswer = true;

void record(const std::string& call) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.push_back(call);
}
}  // namespace

bool VoiceKit::joinChannel(const std::string& channel, int uid) {
    record("joinChannel(" + channel + "," + std::to_string(uid) + ")");
    // record has released the mutex by now. Taking this lock before calling it would deadlock,
    // since std::mutex cannot be locked twice by one thread.
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_joinAnswer;
}

void VoiceKit::changeClientRole(bool broadcaster, int uid) {
    record(std::string("changeClientRole(") + (broadcaster ? "true" : "false") + "," + std::to_string(uid) + ")");
}

void VoiceKit::closeChannel() { record("closeChannel()"); }

std::vector<std::string> VoiceKit::calls() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_calls;
}

void VoiceKit::setJoinAnswer(bool joined) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_joinAnswer = joined;
}

void VoiceKit::reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.clear();
    // Restores the default answer too, so that a refusal set by one test does not reach the next.
    g_joinAnswer = true;
}
