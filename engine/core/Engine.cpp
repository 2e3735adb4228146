/*
 * Owns the services and drives the game frame by frame. runFrame applies cover changes, runs the
 * steps, draws once and drains the pool of kept nodes. A step switches scenes and delivers input,
 * then runs actions, updates, timers and queued work. The game thread reaches the engine through a
 * plain pointer, while other threads go through a published one guarded by leases. Teardown has a
 * fixed order, since nodes refer to the services and the application.
 */
#include "engine/core/Engine.h"

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/files/Assets.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/scheduler/WorkQueue.h"
#include "engine/store/KeyValueStore.h"

#include <condition_variable>
#include <mutex>
#include <random>

namespace engine {
namespace {

Engine* current = nullptr;

// Other threads see the engine only while it is whole. They hold no lock while they use it, as
// their work may wait for the disk: each holds a lease, and withdrawing the engine waits only for
// the leases already taken.
std::mutex publicationMutex;
std::condition_variable leasesEnded;
Engine* published = nullptr;
int leases = 0;

// The pointer changes first, so no new lease can begin on the old engine, and the wait gives up
// the lock so that running leases can end. A thread that holds a lease must not call this, as it
// would wait for itself.
void publish(Engine* engine) {
    std::unique_lock lock(publicationMutex);
    published = engine;
    leasesEnded.wait(lock, [] { return leases == 0; });
}

/// Holds the engine, if there is one, for as long as it lasts.
class Lease {
public:
    Lease() {
        const std::lock_guard lock(publicationMutex);
        // Read and counted under one lock, so publish cannot slip in between and miss this lease.
        if ((engine = published))
            ++leases;
    }
    ~Lease() {
        // A lease that found no engine was never counted.
        if (!engine)
            return;
        const std::lock_guard lock(publicationMutex);
        if (--leases == 0)
            leasesEnded.notify_all();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Engine* engine = nullptr;
};

} // namespace

// Members are built in this order and destroyed in reverse. The store, audio and assets are made
// from files, so it must stay ahead of them.
struct Engine::Services {
    Services(Backend& backend, const EngineSettings& settings)
        : files(settings.assetFolder, settings.dataFolder), store(files.writablePath()),
          audio(files, backend.soundDevice()), assets(files, backend.renderer()),
          generator(settings.seed ? *settings.seed : std::random_device{}()) {}

    Files files;
    KeyValueStore store;
    AudioEngine audio;
    SimpleMusicPlayer simpleMusic;
    Assets assets;
    std::mt19937 generator;
    Scheduler scheduler;
    WorkQueue handedOver{mostWaitingWork};
    WorkQueue coverChanges; ///< Apart from the other queue, as no pause holds it.
    Input input;
    DrawList drawList;
    std::vector<Ref<Node>> pool;
};

Engine::Engine(Backend& machine, const EngineSettings& settings)
    : backend(machine), services(std::make_unique<Services>(machine, settings)) {
    current = this;
    publish(this);
}

Engine::~Engine() {
    // Returns once no other thread holds a lease, so nothing below is pulled from under one.
    publish(nullptr);

    // Nodes go first, as they refer to the application and to every service.
    if (scene)
        scene->leave();
    scene = nullptr;
    nextScene = nullptr;
    overlay = nullptr;
    // Queued closures can own nodes, and letting those go can add to the pool, so the pool is
    // drained after both.
    services->handedOver.clear();
    services->scheduler.clear();
    drainPool();

    app = nullptr;
    services->audio.end();
    services = nullptr;
    // Cleared last, so that code run by the teardown above can still call Engine::get.
    current = nullptr;
}

Engine& Engine::get() {
    return *current;
}

bool Engine::ifAlive(const std::function<void(Engine&)>& use) {
    // Lives until the return, so the destructor waits while `use` runs.
    const Lease lease;
    if (lease.engine)
        use(*lease.engine);
    return lease.engine != nullptr;
}

void Engine::launch(const StartHook& hook) {
    app = hook();
    // Must precede open, which reads the attributes that this callback may set.
    app->setGlContextAttributes();
    backend.open(contextAttributes);
    if (!app->launch())
        throw StartupError("the application refused to launch");
    launched = true;
}

Assets& Engine::assets() {
    return services->assets;
}

AudioEngine& Engine::audio() {
    return services->audio;
}

SimpleMusicPlayer& Engine::simpleMusic() {
    return services->simpleMusic;
}

Files& Engine::files() {
    return services->files;
}

KeyValueStore& Engine::store() {
    return services->store;
}

Scheduler& Engine::scheduler() {
    return services->scheduler;
}

int Engine::maxTextureSize() {
    return renderer().maxTextureSize();
}

void Engine::replaceScene(Scene* next) {
    nextScene = retain(next);
}

void Engine::removeAllListeners() {
    if (scene)
        Input::removeListenersUnder(*scene);
}

void Engine::runOnGameThread(std::function<void()> work) {
    services->handedOver.push(std::move(work));
}

void Engine::runOnGameThread(const std::string& key, std::function<void()> work,
                             WorkQueue::Join join) {
    services->handedOver.push(key, std::move(work), join);
}

void Engine::setCovered(Cover cover, bool covered) {
    // Covers changes only when runFrame runs this queue on the game thread, so it needs no lock.
    services->coverChanges.push([this, cover, covered] {
        // One bit for each cover. With Minimised (1) and Host (2) both set, covers is 3; lifting
        // Minimised leaves 2, so the application stays in the background until Host is lifted too.
        const unsigned bit = 1U << static_cast<unsigned>(cover);
        const bool wasCovered = covers != 0;
        covers = covered ? covers | bit : covers & ~bit;
        if (covers != 0 && !wasCovered)
            app->enterBackground();
        else if (covers == 0 && wasCovered)
            app->enterForeground();
    });
}

void Engine::postTouch(Vec2 location) {
    services->input.post(location);
}

void Engine::postKeyRelease(Key key) {
    services->input.post(key);
}

void Engine::postFingerKey(int finger) {
    // Keys can arrive before launch has made the application.
    if (!app)
        return;
    if (const std::optional<Vec2> point = app->fingerKeyPoint(finger))
        postTouch(*point);
}

void Engine::runFrame(int steps) {
    // Outside the loop, so the application hears of a cover even while paused or stopped.
    services->coverChanges.run();
    // Tested again before each step, as a step can itself stop the loop or end the engine.
    for (int done = 0; done < steps && looping && !ended; ++done)
        step();

    if (looping || overlay)
        draw();
    if (!looping)
        services->input.discard();
    drainPool();
}

void Engine::step() {
    Scheduler& scheduler = services->scheduler;
    scheduler.beginStep();
    // Comes before input, so waiting events go to the new scene and not to the one being left.
    switchScene();
    services->input.deliver(scene.get());

    // Any phase can pause the engine, and so hold the phases after it.
    if (!paused)
        scheduler.runActions(interval);
    if (!paused)
        scheduler.runUpdates(interval);
    if (!paused)
        scheduler.runTimers(interval);
    if (!paused)
        services->handedOver.run();
    // Not subject to the pause, unlike the phases above.
    scheduler.sweep();
}

void Engine::switchScene() {
    if (!nextScene)
        return;
    // During leave, runningScene still gives the old scene; during enter it already gives the new
    // one.
    if (scene)
        scene->leave();
    scene = std::move(nextScene);
    scene->enter();
    services->assets.sceneChanged();
    // Nothing of the old scene may outlive it into this step, where weak references would find it.
    drainPool();
}

void Engine::draw() {
    DrawList& list = services->drawList;
    list.clear();
    if (scene)
        scene->visit(list, DrawList::toTarget(visibleSize().height));
    if (overlay)
        overlay->visit(list, DrawList::toTarget(visibleSize().height));
    // Needs the finished list, so it follows both visits.
    services->assets.beforeFrame(list);
    renderer().drawFrame(list);
    services->assets.afterFrame(list);
}

const DrawList& Engine::drawList() const {
    return services->drawList;
}

void Engine::autorelease(Ref<Node> node) {
    services->pool.push_back(std::move(node));
}

void Engine::drainPool() {
    // One at a time, because a destructor may add to the pool.
    std::vector<Ref<Node>>& pool = services->pool;
    while (!pool.empty()) {
        // Taken out of the vector first and released at the end of the loop body, when the vector
        // is free to grow again.
        const Ref<Node> last = std::move(pool.back());
        pool.pop_back();
    }
}

int randomInt(int low, int high) {
    // Both ends can come up, and low must not exceed high. All callers share one generator, so a
    // seeded run repeats only if the calls come in the same order.
    return std::uniform_int_distribution(low, high)(Engine::get().services->generator);
}

float randomReal(float from, float to) {
    return from + (to - from) * std::generate_canonical<float, std::numeric_limits<float>::digits>(
                                    Engine::get().services->generator);
}

} // namespace engine
