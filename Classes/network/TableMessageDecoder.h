#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "MessageDecoder.h"

// A receive loop of tagged messages (table and lobby connections) as a table
// of tag handlers: the tag is read, its handler reads exactly that tag's
// fields in their order and fills the decoded message. A tag without a
// handler is skipped with nothing read after it, as the servers expect, and
// the next string is taken as the next tag.
//
// A rule set whose loop differs copies the standard vocabulary and replaces,
// adds or removes handlers (see StandardTableMessages::vocabulary()).
class TableMessageDecoder : public MessageDecoder {
public:
    using Handler = void (*)(WireReader& in, const SessionInfo& session, DecodedMessage& out);

    explicit TableMessageDecoder(std::string name) : _name(std::move(name)) {}

    // Adds the handler of a tag, or replaces the one it has.
    void set(const std::string& tag, Handler handler) { _handlers[tag] = handler; }
    void remove(const std::string& tag) { _handlers.erase(tag); }
    bool knows(const std::string& tag) const { return _handlers.count(tag) != 0; }
    size_t size() const { return _handlers.size(); }

    bool decode(WireReader& in, const SessionInfo& session, DecodedMessage& out) const override;

private:
    std::string _name;  // for the log
    std::unordered_map<std::string, Handler> _handlers;
};
