#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class AudioSource;
class Button;
class Image;
class Text;
class Toggle;
} // namespace eng

namespace game {

class Hints;

// The frame around a chapter-2 level: the canvas with the hearts, the result overlay
// and its buttons, the congratulation panel, the hint panel and the out-of-health
// panel. One per scene, made by GameManage from its template. Level scripts reach it
// through instance() and report the outcome of a try by showing and hiding its parts.
class BackgroundBehaviour : public eng::Behaviour {
public:
    static constexpr int kHearts = 5;
    // Chapter-2 level labels 1 to 100 sit at build indices 2 to 101.
    static constexpr int kFirstLevelBuildIndex = 2;
    static constexpr int kLevelCount = 100;

    eng::Ref<eng::GameObject> HintPanel;
    eng::Ref<eng::Text> HintsText;
    eng::Ref<eng::Image> HintsImage;
    eng::Ref<game::Hints> HintRef;
    eng::Ref<eng::GameObject> LevelChangeImage;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::GameObject> congrats;
    eng::Ref<eng::GameObject> bg;
    eng::Ref<eng::GameObject> over;
    std::vector<eng::Ref<eng::Toggle>> HealthToggle;
    eng::Ref<eng::AudioSource> error;
    // What the overlay says about the try: a heart lost in this scene, or the moves of
    // the question spent (no heart lost).
    eng::Ref<eng::GameObject> lostHeart;
    eng::Ref<eng::GameObject> outOfMoves;
    // The congratulation's stars: three, one fewer for each heart lost in the level
    // since it was last solved (at least one).
    std::vector<eng::Ref<eng::GameObject>> stars;
    // The out-of-health panel's heart: broken at 0, whole once health is back.
    eng::Ref<eng::GameObject> overBroken;
    eng::Ref<eng::GameObject> overWhole;

    BackgroundBehaviour() { HealthToggle.reserve(kHearts); }

    // The frame of the current scene; null while there is none.
    static BackgroundBehaviour* instance() { return instance_.get(); }

    // The level label played in the scene of this build index; 0 outside chapter 2.
    static int levelLabelAt(int buildIndex);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Hints();
    void CloseHint();
    void rewarddd();
    void AddHealth();
    void video();
    void Showbanner();
    void Menu();
    void ChangeHealthToggle();
    // The overlay shows that the moves ran out: no heart is lost.
    void ShowOutOfMoves();
    // Stars for this many hearts lost: 3 for none, 2 for one, 1 for more.
    static int starsFor(int heartsLost);

private:
    static eng::Ref<BackgroundBehaviour> instance_;
    bool claimed_ = false;
    int healthAtStart_ = -1;
    bool starsGiven_ = false;

    int levelLabel() const;
    // Outside the chapter-2 level scenes the frame exists but draws nothing and takes
    // no input, so the menus and the chapter-1 play scene keep their own screen.
    void stayOutOfTheWayUnlessInALevel();
    // The last level's next button leaves the chapter instead of loading a next level.
    void pointNextButtonAtTheEnd();
    void showHintOfThisLevel();
    void giveCanvasTheMainCamera();
    void sayWhatTheTryCost();
    void giveStarsOnceSolved();
    void showOverHeart();
    eng::Routine loadMainMenuSoon();
};

} // namespace game
