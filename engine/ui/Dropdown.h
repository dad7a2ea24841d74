#pragma once
#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Text;

// A choice among text options: `captionText` shows the chosen one; a click opens a
// list of every option under the drop-down (above it when there is no room below),
// a click on an option chooses it and a click anywhere else closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    float itemHeight = 90;
    EventList onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; runs `onValueChanged` and the listeners when it changes.
    void setValue(int value);
    void setValueWithoutNotify(int value);
    void addListener(std::function<void(int)> listener) { listeners_.push_back(std::move(listener)); }

    void ClearOptions();
    void AddOption(const std::string& option);
    void AddOptions(const std::vector<std::string>& more);
    // The text of the chosen option; empty without options.
    std::string selectedText() const;

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    void RefreshShownValue();

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& event) override;

    // Called by the items of the open list.
    void chooseFromList(int index);

private:
    GameObject* buildBlocker(Transform& root);
    GameObject* buildList(Transform& root);
    void addItem(GameObject& list, int index, float width);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<std::function<void(int)>> listeners_;
};

} // namespace eng
