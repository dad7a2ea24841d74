#include "game/localisation/SplashLabels.h"
#include "game/core/GameInfo.h"
#include "game/localisation/LanguageTexts.h"

namespace game::SplashLabels {
namespace {

// Each title is the language's own phrase for thinking around the corner, not a word
// for word rendering.
constexpr LanguageTexts splashTexts{
    .english = kTitle,
    .spanish = "Piensa de lado",
    .portuguese = "Pense de lado",
    .french = "Pensez de biais",
    .german = "Um die Ecke denken",
    .italian = "Pensa di lato",
    .dutch = "Denk zijwaarts",
    .russian = "Думай нестандартно",
    .polish = "Myśl nieszablonowo",
    .turkish = "Farklı Düşün",
    .arabic = "فكّر خارج الصندوق",
    .chinese = "横向思维",
    .japanese = "水平思考",
};

} // namespace

std::string_view getSplashText(eng::Language language) { return splashTexts.forLanguage(language); }

} // namespace game::SplashLabels
