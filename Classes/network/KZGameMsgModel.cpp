/*
 * Converts a chat record between its two text fields and the JSON form used on the chat
 * connection. Reading checks the structure step by step and touches the fields only at the end;
 * writing escapes whatever the fields hold.
 */
#include "KZGameMsgModel.h"

#include <new>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/Log.h"

// Returns null when memory runs out. The new record is autoreleased, so a caller that keeps it
// needs a reference of its own.
KZGameMsgModel* KZGameMsgModel::create() {
    auto* record = new (std::nothrow) KZGameMsgModel();
    if (record) record->autorelease();
    return record;
}

bool KZGameMsgModel::isMsgAvailable() const { return !u_name.empty() && !u_message.empty(); }

bool KZGameMsgModel::setMsgWithJosnString(const std::string& json) {
    rapidjson::Document document;
    // The chat server's text may nest as deep as its length allows (up to a
    // megabyte of brackets): the iterative parser keeps its depth on the
    // heap, where the recursive one would run out of stack.
    // A peer's text that is no valid UTF-8 is refused like any broken record.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(json.data(), json.size());
    if (document.HasParseError()) {
        engine::log("Json HasParseError");
        return false;
    }
    // This test must come before FindMember, which RapidJSON allows only on an object; a text such
    // as [1] parses well but stops here.
    if (!document.IsObject()) {
        engine::log("Json is not Object");
        return false;
    }
    const auto cmd = document.FindMember("cmd");
    if (cmd == document.MemberEnd()) {
        engine::log("Json dont has Member('cmd')");
        return false;
    }
    // The string is built with its length, so a value with a zero character after "msg" does not
    // pass as "msg".
    if (!cmd->value.IsString() || std::string(cmd->value.GetString(), cmd->value.GetStringLength()) != "msg") {
        engine::log("Json 解析 'cmd' 时候出错");
        return false;
    }
    const auto info = document.FindMember("u_info");
    if (info == document.MemberEnd() || !info->value.IsObject()) {
        engine::log("Json 解析 'u_info' 时候出错");
        return false;
    }
    const auto name = info->value.FindMember("u_name");
    const auto message = info->value.FindMember("u_message");
    // Each end test stands before the use of its iterator, because the end iterator must not be
    // dereferenced.
    if (name == info->value.MemberEnd() || !name->value.IsString() || message == info->value.MemberEnd() ||
        !message->value.IsString()) {
        engine::log("Json 解析 'u_info.u_name' 和 'u_info.u_message' 时候出错");
        return false;
    }
    // Nothing is stored before this point, so a text refused above leaves the earlier contents
    // intact. An empty u_name with u_message "hi" is stored, yet the result is false.
    u_name.assign(name->value.GetString(), name->value.GetStringLength());
    u_message.assign(message->value.GetString(), message->value.GetStringLength());
    return isMsgAvailable();
}

// The result is always true, even for empty fields; a caller that wants to send only complete
// records asks isMsgAvailable first.
bool KZGameMsgModel::getMsgJsonString(std::string& out) const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("cmd");
    writer.String("msg");
    writer.Key("u_info");
    writer.StartObject();
    writer.Key("u_name");
    writer.String(u_name.data(), static_cast<rapidjson::SizeType>(u_name.size()));
    writer.Key("u_message");
    writer.String(u_message.data(), static_cast<rapidjson::SizeType>(u_message.size()));
    writer.EndObject();
    writer.EndObject();
    out.assign(buffer.GetString(), buffer.GetSize());
    return true;
}
