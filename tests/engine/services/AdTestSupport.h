#pragma once
#include "ServiceTestSupport.h"

#include "engine/services/AdNetwork.h"
#include "engine/services/FullScreenAd.h"
#include "engine/services/HeadlessAdPresenter.h"
#include "engine/services/LocalAdNetwork.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace eng::test {

// Writes down the events of ads as short words, with the thread each arrived on.
class AdEventRecorder {
public:
    void record(const std::string& event) {
        events.push_back(event);
        threads.push_back(std::this_thread::get_id());
    }

    void listenTo(FullScreenAd& ad, const std::string& prefix = "") {
        ad.onLoaded.subscribe([this, prefix] { record(prefix + "loaded"); });
        ad.onFailedToLoad.subscribe([this, prefix](const std::string& why) { record(prefix + "failed:" + why); });
        ad.onOpening.subscribe([this, prefix] { record(prefix + "opening"); });
        ad.rewardEvent().subscribe([this, prefix](const AdReward& reward) {
            record(prefix + "reward:" + std::to_string(static_cast<int>(reward.amount)) + " " + reward.type);
        });
        ad.onClosed.subscribe([this, prefix] { record(prefix + "closed"); });
    }

    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
};

// A network that answers from its own thread, as a real SDK may.
class ThreadedAdNetwork : public AdNetwork {
public:
    void load(AdFormat, const std::string&, const AdRequest&, LoadDone done) override {
        loads_.push_back(std::move(done));
    }
    std::optional<std::string> show(AdFormat, const std::string&, ShowDone done) override {
        shows_.push_back(std::move(done));
        return std::nullopt;
    }
    void update(double) override {}

    // Answers every load (filled) and show (watched) in order, from one worker thread.
    void answerAllFromWorker() {
        std::thread worker([this] {
            for (auto& done : loads_) done({true, "", {2, "Coins"}});
            for (auto& done : shows_) done(true);
        });
        worker.join();
        loads_.clear();
        shows_.clear();
    }

private:
    std::vector<LoadDone> loads_;
    std::vector<ShowDone> shows_;
};

// A network whose every call throws, as a broken SDK might.
class ThrowingAdNetwork : public AdNetwork {
public:
    void load(AdFormat, const std::string&, const AdRequest&, LoadDone) override {
        throw std::runtime_error("sdk exploded while loading");
    }
    std::optional<std::string> show(AdFormat, const std::string&, ShowDone) override {
        throw std::runtime_error("sdk exploded while showing");
    }
    void update(double) override {}
};

// An overlay that throws when asked to show.
class ThrowingPresenter : public AdPresenter {
public:
    void show(AdFormat, double, ClosedCallback) override { throw std::runtime_error("overlay exploded"); }
    bool isShowing() const override { return false; }
    void update(double) override {}
};

// The local network and a headless viewer, stepped like the frame loop steps them.
class LocalAdsFixture : public MainThreadQueueTest {
protected:
    static LocalAdNetwork::Config config() {
        LocalAdNetwork::Config c;
        c.loadDelaySeconds = 1.0;
        c.fillRate = 1.0;
        c.rewardedSeconds = 5.0;
        c.seed = 7;
        return c;
    }

    // One frame: services advance, then the queue is drained.
    void frame(double dt) {
        presenter.update(dt);
        network->update(dt);
        drainMainThreadQueue();
    }
    void runSeconds(double seconds, double dt = 0.25) {
        for (double t = 0; t < seconds - 1e-9; t += dt) frame(dt);
    }

    HeadlessAdPresenter presenter{HeadlessAdPresenter::Viewer::WatchesToEnd};
    std::shared_ptr<LocalAdNetwork> network = std::make_shared<LocalAdNetwork>(config(), &presenter);
    AdEventRecorder recorder;
};

} // namespace eng::test
