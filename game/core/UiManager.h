#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace eng {
class Image;
class InputField;
class Text;
} // namespace eng

namespace game {

// The chapter-1 HUD: level number, question area, answer input with its keys, hearts,
// and the win, fail, loading, hint and hint-ad panels with their labels.
class UiManager : public eng::Behaviour {
public:
    static constexpr int kHintImageCount = 12;

    eng::Ref<eng::GameObject> winPanel, failPanel, loadingPanel, hintPanel, hintAdPanel;
    std::vector<eng::Ref<eng::GameObject>> hearts;
    eng::Ref<eng::InputField> inputField;
    eng::Ref<eng::Text> mainAreaText;
    eng::Ref<eng::Text> winText;
    eng::Ref<eng::Text> LevelText;
    eng::Ref<eng::Text> hintText;
    eng::Ref<eng::Text> hintAdText;
    eng::Ref<eng::Text> TitleWinText, TitleFailText;
    eng::Ref<eng::GameObject> hintTextImg;
    std::vector<eng::Sprite> hintImages = std::vector<eng::Sprite>(kHintImageCount);
    eng::Ref<eng::Text> noHintText, noHintAdText, watchVideoText, noAdText;
    eng::Ref<eng::Text> LoadingText;
    eng::Ref<eng::Text> localisedHintText, openText, holdText, moveText;

    static UiManager* Instance() { return instance.get(); }

    void Awake() override;
    void Start() override;

    void AssignLevelText();
    void InitHearts(int n);
    // Shows exactly the first n hearts, none of them spent (after a refill of the stock).
    void ShowHearts(int n);
    void LooseHeart(int i);
    void WriteMainAreaText(const std::string& str, float delay);
    void OnClickDigitButton(int i);
    void OnBackSpace();
    void OnSubmitAnswer();
    void ShowHint(const std::string& str);
    void close();
    void ShowHintAdText(int i);
    // Shows the hint-ad panel with its offer, and no result yet.
    void OpenHintAdPanel();
    void SetOnImageAlpha(eng::Image* img);

private:
    static eng::Ref<UiManager> instance;

    void showHintPicture(int levelIndex);
    void showHintOffer(bool shown);

    eng::RoutineId typing_ = 0;
};

} // namespace game
