#pragma once

#include "engine/Ref.h"
#include "engine/Vector.h"

class KZAnnounmentInfoModel;
namespace engine {
class Scheduler;
}

// Fetches announcement pictures ahead of time into the texture cache and
// keeps the announcements whose picture is ready, in the order they became
// ready. Process-wide, created on first use, never freed. Main thread only.
class GameAnnounmentManager : public engine::Ref {
public:
    static const char* const kSchedulerKey;  // "GameAnnounmentManagerScheduler"

    // Null, with an assertion in the log, when it cannot be created.
    static GameAnnounmentManager* getManager();

    // An announcement without a picture address is dropped; one whose picture
    // is cached is ready at once; any other is ready once its picture was
    // downloaded and decoded. A failed or undecodable download is logged and
    // the announcement dropped; nothing is cached for it.
    void addAnnounmentInfoModel(KZAnnounmentInfoModel* model);
    // Sets the working flag and lets the manager's schedule run.
    void startAnnounmentWork();
    // The manager's 1-second schedule, paused until the work starts.
    void initScheduler();

    bool isWorking() const { return _working; }
    const engine::Vector<KZAnnounmentInfoModel*>& getReadyAnnounments() const { return _readyAnnounments; }
    // Hands the ready announcements to a board and forgets them.
    engine::Vector<KZAnnounmentInfoModel*> takeReadyAnnounments();

private:
    GameAnnounmentManager();
    ~GameAnnounmentManager() override;

    static GameAnnounmentManager* _instance;

    engine::Vector<KZAnnounmentInfoModel*> _readyAnnounments;
    bool _working = false;
    engine::Scheduler* _scheduler = nullptr;
};
