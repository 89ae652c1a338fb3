// Desktop host: plays the phone's part. It creates the application object,
// launches it and drives the engine's frame loop, then tells what a player
// would have seen and heard.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AppDelegate.h"
#include "AppEntry.h"
#include "Engine.h"

namespace {

void usage() {
    std::printf("usage: werewolf_host [--seconds N]\n");
}

std::string sceneName(engine::Scene* scene) {
    if (!scene) return "(none)";
    return scene->getName().empty() ? "(unnamed scene)" : scene->getName();
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 3.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else {
            usage();
            return 2;
        }
    }

    engine::LogSink::setEcho(false);
    AppDelegate* app = libraryInit(nullptr);
    if (!app->launch()) {
        std::printf("launch failed\n");
        return 1;
    }

    auto* director = engine::Director::getInstance();
    const float frame = static_cast<float>(director->getAnimationInterval());
    std::printf("launched: frame interval %.4f s, design %gx%g, content scale %g\n", frame,
                director->getWinSize().width, director->getWinSize().height, director->getContentScaleFactor());

    engine::Scene* shown = nullptr;
    std::string music;
    int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames && !director->isEnded(); ++i) {
        director->mainLoop(frame);
        if (director->getRunningScene() != shown) {
            shown = director->getRunningScene();
            std::printf("[%6.2fs] scene: %s\n", director->getTotalTime(), sceneName(shown).c_str());
        }
        const std::string& now = engine::AudioEngine::getInstance()->getCurrentMusic();
        if (now != music) {
            music = now;
            std::printf("[%6.2fs] music: %s\n", director->getTotalTime(), music.empty() ? "(silence)" : music.c_str());
        }
    }
    std::printf("ran %lu frames (%.2f s of game time)\n", director->getTotalFrames(), director->getTotalTime());
    return 0;
}
