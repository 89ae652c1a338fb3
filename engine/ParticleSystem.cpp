/*
 * Loads the duration and particle count of an effect from JSON and from then on only counts time.
 * Entering the scene schedules update(), which adds up dt until the duration is reached.
 */
#include "engine/ParticleSystem.h"

#include <rapidjson/document.h>

#include <new>

#include "engine/Actions.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

ParticleSystem* ParticleSystem::create(const std::string& file) {
    auto* effect = new (std::nothrow) ParticleSystem();
    if (effect && effect->initWithFile(file)) {
        effect->autorelease();
        return effect;
    }
    delete effect;
    return nullptr;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    if (!Node::init()) return false;
    const std::string text = FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) {
        log("ParticleSystem: no particle file %s", file.c_str());
        return false;
    }
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    // These checks must precede the reads below: rapidjson asserts on a missing member or a wrong
    // type.
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("duration") || !doc["duration"].IsNumber()) {
        log("ParticleSystem: %s is not a particle file", file.c_str());
        return false;
    }
    _file = file;
    _duration = doc["duration"].GetFloat();
    if (doc.HasMember("maxParticles") && doc["maxParticles"].IsInt()) _particles = doc["maxParticles"].GetInt();
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (!isActive()) return;
    _elapsed += dt;
    // Reached inactive only on the frame that crosses the duration, because later calls return at
    // the top; auto-remove has to be on by then.
    if (!isActive() && _autoRemove) {
        // Not from inside its own update: the remove-self action takes it out.
        unscheduleUpdate();
        runAction(RemoveSelf::create());
    }
}

}  // namespace engine
