#pragma once

#include <atomic>
#include <cstddef>
#include <new>
#include <vector>

namespace engine {

// Reference-counted base of every engine object. A new object starts with one
// reference owned by its creator; autorelease() hands that reference to the
// frame's pool, which drops it when the frame ends.
class Ref {
public:
    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

    // Number of Ref objects alive in the process; tests use it to prove that a
    // scene or a record set was freed.
    static long liveObjects();

    virtual ~Ref();

protected:
    Ref();

private:
    unsigned _referenceCount = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();
    void addObject(Ref* object);
    // Releases every object handed over since the last clear; objects
    // autoreleased while clearing wait for the next clear.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
    bool _clearing = false;
};

// The second step of two-step creation: init, then hand to the pool. A
// failed allocation or init yields null (and frees what was allocated).
template <class T>
T* initAndAutorelease(T* object) {
    if (object && object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine

// Two-step creation: allocate, init, hand to the pool; a failed init yields null.
#define ENGINE_CREATE_FUNC(T) \
    static T* create() { return ::engine::initAndAutorelease(new (std::nothrow) T()); }
