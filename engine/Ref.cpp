/*
 * Counts references per object and live objects per process, and delays releases through a single
 * pool that clear() empties.
 */
#include "Ref.h"

#include <algorithm>
#include <cassert>

#include "Log.h"

namespace engine {

namespace {
std::atomic<long> g_liveObjects{0};
}

Ref::Ref() { ++g_liveObjects; }

Ref::~Ref() { --g_liveObjects; }

long Ref::liveObjects() { return g_liveObjects.load(); }

void Ref::retain() {
    assert(_referenceCount > 0);
    ++_referenceCount;
}

void Ref::release() {
    assert(_referenceCount > 0);
    // The object may be gone after this, so nothing here may touch a member afterwards.
    if (--_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool* pool = new AutoreleasePool();
    return pool;
}

// An object added twice is released twice.
void AutoreleasePool::addObject(Ref* object) { _objects.push_back(object); }

void AutoreleasePool::clear() {
    if (_clearing) return;
    _clearing = true;
    std::vector<Ref*> objects;
    // Destructors run below may autorelease more objects; those go into the emptied member, not
    // the vector being walked.
    objects.swap(_objects);
    for (Ref* object : objects) {
        object->release();
    }
    _clearing = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
