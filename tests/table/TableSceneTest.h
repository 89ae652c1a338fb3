#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "MainGameS.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"
#include "support/VoiceCalls.h"

class VariantTableScene;

// The four tables: the standard 12-seat table and the three variant tables,
// each on its own connection and decoder.
enum class TableKind { Standard12, Bear12, Bear6, Standard6 };

// A table scene on the manual clock, fed by a scripted table server over the
// table's real connection: the server's bytes go through the real decoder on
// the receive thread and are applied on the main thread. The standard
// 12-seat table unless useTable says otherwise.
class TableSceneTest : public testsupport::EngineTest {
protected:
    static constexpr int kSelf = 3;  // the local seat of most cases

    void SetUp() override;
    void TearDown() override;

    // The table of the case (before connect): its rules type and connection.
    void useTable(TableKind kind);
    TableKind tableKind() const { return _kind; }
    // Opens the table connection as matchmaking does (greeting "<#MATCH_BEGIN#>").
    void connect();
    // The own seat and identity as the table's server tells them (the Bear
    // server has its own codes and names the white wolf king's seat).
    testsupport::WireFields selfIdentityMessage(int seat, int identity) const;
    // The server sends `messages`; returns once the client applied them all.
    void serverSays(const std::vector<testsupport::WireFields>& messages);
    void serverSays(const testsupport::WireFields& message) { serverSays(std::vector<testsupport::WireFields>{message}); }
    // Builds the scene, runs it and lets the first poll apply the current state.
    MainGameS* startScene();
    // The same for a variant table (useTable), with the code its create
    // takes; `run` false only builds it (no frame, no poll).
    VariantTableScene* startVariant(bool run = true);
    // Runs the polls for `seconds` of game time (0.1 s steps by default).
    void play(double seconds = 0.1) { advance(seconds, 0.1f); }

    // The node of the running scene called `name` (a layout's root is named
    // after its view), and whether it is visible.
    engine::Node* node(const std::string& name) const;
    bool shown(const std::string& name) const;
    std::string textOf(engine::Node* parent, const std::string& name) const;
    template <class T>
    T* findOfType(engine::Node* root = nullptr) const;

    // The table's connection received `sent` since the last check, and
    // nothing else: a marker request sent now through the table's own facade
    // comes right after them.
    void expectOnlySent(const std::vector<testsupport::WireFields>& sent);
    // The table connection of this kind, closed (its next connect opens a
    // new one).
    void closeTable();
    // Presses the gift picker's button of `index` (1..10) on its page.
    void pickGift(int index);

    // Effects and music heard since the last clear, as MiMusic numbers.
    std::vector<int> effectsHeard() const;
    std::vector<int> musicHeard() const;

    // The voice room's calls to the phone (testsupport::voiceCalls(voice)).
    jni::JavaCallRecorder voice;
    testsupport::ScriptedServer server;
    size_t connection = 0;
    MainGameS* scene = nullptr;
    VariantTableScene* variant = nullptr;

private:
    void closeConnections();

    TableKind _kind = TableKind::Standard12;
    int _sync = 100;
};

template <class T>
T* TableSceneTest::findOfType(engine::Node* root) const {
    if (!root) root = engine::Director::getInstance()->getRunningScene();
    if (!root) return nullptr;
    if (auto* typed = dynamic_cast<T*>(root)) return typed;
    for (engine::Node* child : root->getChildren()) {
        if (T* found = findOfType<T>(child)) return found;
    }
    return nullptr;
}
