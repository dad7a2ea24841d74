/*
 * Holds one constant table per label and answers each getter by picking the entry for the given
 * language. The tables are built at compile time from string literals, so the returned views stay
 * valid for the whole run and nothing is copied. The fields must be given in the order
 * LanguageTexts declares them. A field left out would be an empty text, not the English one,
 * because the fallback applies only to languages outside the table.
 */
#include "game/localisation/HeartsSystemLabels.h"
#include "game/localisation/LanguageTexts.h"

namespace game::HeartsSystemLabels {
namespace {

// Kept exactly as they ship, the slips and stray spaces included.

constexpr LanguageTexts noHealthTexts{
    .english = "No Health",
    .spanish = "Sin salud",
    .portuguese = "Sem saúde",
    .french = "Pas de santé",
    .german = "Keine Gesundheit",
    .italian = "Nessuna salute",
    .dutch = "Geen gezondheid",
    .russian = "Нет здоровья",
    .polish = "Brak zdrowia",
    .turkish = "Sağlık Yok",
    .arabic = "لا صحة",
    .chinese = "没有健康",
    .japanese = "健康なし",
};

// Every entry is split into two rows by a line break, and the spaces beside the break belong to
// the text. In Arabic the two parts stand in the opposite order, with the promise to return first.
constexpr LanguageTexts noThanksTexts{
    .english = "No thanks \n I'll come back",
    .spanish = "No, gracias\n volveré",
    .portuguese = "Não, obrigado\n eu voltarei",
    .french = "Non merci \n Je reviendrai ",
    .german = "Nein Danke \n Ich werde zurück kommen",
    .italian = "No grazie \n ritornerò",
    .dutch = "Nee, dank u wel \n ik zal terugkomen",
    .russian = "Нет, спасибо\n я вернусь",
    .polish = "Nie, dziękuję \n wrócę",
    .turkish = "Hayır teşekkürler \n geri geleceğim",
    .arabic = "سأعود\nلا شكرا",
    .chinese = "不用了，谢谢 \n 我会回来的",
    .japanese = "結構です \n 戻ってきます",
};

// One row in every language, unlike the come-back button's text.
constexpr LanguageTexts closeAppTexts{
    .english = "Close App",
    .spanish = "Cerrar app",
    .portuguese = "Sem saúde",
    .french = "Fermer l'application",
    .german = "App schließen",
    .italian = "Chiudi l'app",
    .dutch = "App sluiten",
    .russian = "Закрыть приложение",
    .polish = "Zamknij aplikację",
    .turkish = "Uygulamayı Kapat",
    .arabic = "أغلق التطبيق",
    .chinese = "关闭应用",
    .japanese = "アプリを閉じる",
};

// Each sentence is left open at its end for the time that comes after it, so it should not be
// closed with a full stop. The space that ends the English text is part of it.
constexpr LanguageTexts outOfHealthTexts{
    .english = "You are out of health. Please come back after ",
    .spanish = "Estás fuera de salud. Por favor regrese después",
    .portuguese = "Você está sem saúde. Volte depois",
    .french = "Vous êtes en mauvaise santé. Veuillez revenir après",
    .german = "Du bist nicht gesund. Bitte komm danach zurück",
    .italian = "Sei fuori salute. Per favore torna dopo",
    .dutch = "U heeft geen gezondheid meer. Kom alsjeblieft terug",
    .russian = "У вас нет здоровья. Пожалуйста, вернитесь после",
    .polish = "Nie masz zdrowia. Wróć później",
    .turkish = "Sağlığınız yok. Lütfen sonra geri gelin",
    .arabic = "أنت في حالة صحية سيئة. من فضلك عد بعد",
    .chinese = "你身体不好。 请稍后再回来",
    .japanese = "あなたは健康を失っています。 後で戻ってきてください",
};

// The English text is a single row, while the other twelve put a short opening word on a row of
// its own, so the label needs room for that extra line.
constexpr LanguageTexts watchVideoForHealthTexts{
    .english = "Watch video to fill your health now.",
    .spanish = "o \n Mire el video para llenar su salud ahora.",
    .portuguese = "ou \n Assista ao vídeo para preencher sua saúde agora.",
    .french = "op \n Regardez la vidéo pour remplir votre santé maintenant. ",
    .german = "op \n Sehen Sie sich jetzt ein Video an, um Ihre Gesundheit zu stärken. ",
    .italian = "operazione \n Guarda il video per riempire la tua salute ora.",
    .dutch = "op\n Bekijk nu een video om uw gezondheid te vullen. ",
    .russian = "или \n Смотрите видео, чтобы заполнить ваше здоровье сейчас.",
    .polish = "op \n Obejrzyj wideo, aby teraz uzupełnić swoje zdrowie.",
    .turkish = "op \n Sağlığınızı hemen doldurmak için videoyu izleyin.",
    .arabic = "مرجع سابق\n شاهد الفيديو لملء صحتك الآن. ",
    .chinese = "运 \n 观看视频，现在可以充实身体。 ",
    .japanese = "op \n 今すぐあなたの健康を満たすためにビデオを見てください。 ",
};

} // namespace

// The getters share the signature of LabelGetter, so each can be handed to writeLabel by name.
// German gives "Keine Gesundheit" here; a language outside the thirteen gives "No Health".
std::string_view getNoHealthText(eng::Language language) { return noHealthTexts.forLanguage(language); }
std::string_view getNoThanksText(eng::Language language) { return noThanksTexts.forLanguage(language); }
std::string_view getCloseAppText(eng::Language language) { return closeAppTexts.forLanguage(language); }
std::string_view getOutOfHealthText(eng::Language language) { return outOfHealthTexts.forLanguage(language); }
std::string_view getWatchVideoForHealthText(eng::Language language) { return watchVideoForHealthTexts.forLanguage(language); }

} // namespace game::HeartsSystemLabels
