#pragma once

#include <map>
#include <set>
#include <string>

// The automatic players' patience: a step is due once its prompt has been
// wanted for `delay` game seconds without a break, and then only once. A
// prompt that closes (a frame that does not ask for it) starts its wait again
// when it reopens.
class DueSteps {
public:
    // Call at the start of each frame, with the game time.
    void beginFrame(double now) {
        _now = now;
        _wantedNow.clear();
    }

    bool due(const std::string& key, double delay) {
        if (_done.count(key)) return false;
        _wantedNow.insert(key);
        auto it = _wanted.find(key);
        if (it == _wanted.end()) it = _wanted.emplace(key, _now).first;
        if (_now - it->second < delay) return false;
        _done.insert(key);
        return true;
    }

    void markDone(const std::string& key) { _done.insert(key); }

    // Call at the end of each frame: forgets the waits no prompt asked for.
    void endFrame() {
        for (auto it = _wanted.begin(); it != _wanted.end();) {
            it = _wantedNow.count(it->first) ? std::next(it) : _wanted.erase(it);
        }
    }

    double now() const { return _now; }

private:
    double _now = 0;
    std::map<std::string, double> _wanted;  // key -> since when
    std::set<std::string> _wantedNow;
    std::set<std::string> _done;
};
