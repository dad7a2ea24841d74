#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class Text;
} // namespace eng

namespace game {

// The main menu: both chapters, rate us, more games, settings and free coins, each
// with a click sound; a chapter starts behind the loading panel half a second later.
class MainMenu : public eng::Behaviour {
public:
    static constexpr int kLastChapterTwoLabel = 100;

    eng::Ref<eng::GameObject> loadingPanel;
    eng::AudioClip buttonClickSound{"click"};
    eng::Ref<eng::Text> Chapter01, Chapter02;
    eng::Ref<eng::Text> RateUs, MoreGames;
    eng::Ref<eng::Text> LoadingText;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void OnPlayButton();
    void OnPlayChapter2Button();
    void OnRateUs();
    void OnMoreGames();
    void OnSettingPanel();
    void FreeCoins();
    void ButtonClickSound();

private:
    eng::Routine startChapterOne();
    eng::Routine startChapterTwo();
    void showLoadingPanel();

    eng::Ref<eng::AudioSource> audioSource;
};

} // namespace game
