/*
 * Holds the captions and messages of the chapter-1 HUD and its panels as constant tables, and each
 * getter picks the entry for the language it is given. The getters share no state, so they can be
 * called in any order and a change of language needs no reset here. A new label takes a table, a
 * getter and a declaration in the header.
 */
#include "game/localisation/UiManagerLabels.h"
#include "game/localisation/LanguageTexts.h"

namespace game::UiManagerLabels {
namespace {

// Kept exactly as they ship, the slips and stray spaces included.

constexpr LanguageTexts loadingTexts{
    .english = "Loading...",
    .spanish = "Cargando...",
    .portuguese = "Carregando...",
    .french = "Chargement ...",
    .german = "Wird geladen ...",
    .italian = "Caricamento in corso ...",
    .dutch = "Bezig met laden ...",
    .russian = "загрузка...",
    .polish = "Ładowanie ...",
    .turkish = "Yükleniyor ...",
    .arabic = "جار التحميل ...",
    .chinese = "载入中...",
    .japanese = "読み込んでいます...",
};

// The Dutch entry equals the English one, so seeing "Hint" on the button does not prove that the
// English fallback was used.
constexpr LanguageTexts localisedHintTexts{
    .english = "Hint",
    .spanish = "Insinuación",
    .portuguese = "Sugestão",
    .french = "Allusion",
    .german = "Hinweis",
    .italian = "Suggerimento",
    .dutch = "Hint",
    .russian = "намек",
    .polish = "Wskazówka",
    .turkish = "İpucu",
    .arabic = "ملحوظة",
    .chinese = "暗示",
    .japanese = "ヒント",
};

// As with the hint caption, English and Dutch share one text. The Polish entry starts with a small
// letter, unlike the other entries in Latin script, so code that compares captions must not assume
// a capital.
constexpr LanguageTexts openTexts{
    .english = "Open",
    .spanish = "Abierta",
    .portuguese = "Aberto",
    .french = "Ouverte",
    .german = "Öffnen",
    .italian = "Aperto",
    .dutch = "Open",
    .russian = "открыто",
    .polish = "otwarty",
    .turkish = "Açık",
    .arabic = "افتح",
    .chinese = "打开",
    .japanese = "開いた",
};

constexpr LanguageTexts holdTexts{
    .english = "Hold",
    .spanish = "Sostener",
    .portuguese = "Aguarde",
    .french = "Tenir",
    .german = "Halt",
    .italian = "Aspetta",
    .dutch = "Houden",
    .russian = "Держать",
    .polish = "Utrzymać",
    .turkish = "Ambar",
    .arabic = "معلق",
    .chinese = "保持",
    .japanese = "ホールド",
};

constexpr LanguageTexts moveTexts{
    .english = "Move",
    .spanish = "Moverse",
    .portuguese = "Mover",
    .french = "Bouge toi",
    .german = "Bewegung",
    .italian = "Mossa",
    .dutch = "Actie",
    .russian = "Moverse...",
    .polish = "Ruszaj się",
    .turkish = "نقل...",
    .arabic = "Ruszaj się...",
    .chinese = "移动",
    .japanese = "動く",
};

// The win title is a full phrase for each language. It is not put together from LevelWord's word
// for "level", so changing that word leaves this title as it was.
constexpr LanguageTexts titleWinTexts{
    .english = "Level Clear",
    .spanish = "Nivel claro",
    .portuguese = "Nível claro",
    .french = "Niveau clair",
    .german = "Ebene klar",
    .italian = "Livello Clear",
    .dutch = "Niveau duidelijk",
    .russian = "Уровень Очистить",
    .polish = "Poziom wyczyść",
    .turkish = "Seviye Temizle",
    .arabic = "المستوى واضح",
    .chinese = "水平清除",
    .japanese = "レベルクリア",
};

// Kept apart from titleWinTexts as complete phrases, because word order differs between languages:
// "Level Fail" in English, "Échec de niveau" in French. A shared first or last part could not be
// reused.
constexpr LanguageTexts titleFailTexts{
    .english = "Level Fail",
    .spanish = "Falla de nivel",
    .portuguese = "Falha no nível",
    .french = "Échec de niveau",
    .german = "livello fallito",
    .italian = "Livello fallito",
    .dutch = "Niveau mislukt",
    .russian = "Ошибка уровня",
    .polish = "Awaria poziomu",
    .turkish = "Seviye Başarısız",
    .arabic = "فشل المستوى",
    .chinese = "级别失败",
    .japanese = "レベル失敗",
};

// This is only the short title. The explanation below it comes from noHintAdTexts and the offer of
// a video from watchVideoTexts, so a change of wording should be checked against both.
constexpr LanguageTexts noHintTexts{
    .english = "No Hints",
    .spanish = "Sin pistas",
    .portuguese = "Sem dicas",
    .french = "Aucun indice",
    .german = "Keine Hinweise",
    .italian = "Nessun suggerimento",
    .dutch = "Geen hints",
    .russian = "Нет подсказок",
    .polish = "Bez podpowiedzi",
    .turkish = "İpucu Yok",
    .arabic = "لا تلميحات",
    .chinese = "没有提示",
    .japanese = "ヒントなし",
};

constexpr LanguageTexts noAdTexts{
    .english = "No thanks",
    .spanish = "No, gracias",
    .portuguese = "Não, obrigado",
    .french = "Non merci",
    .german = "Nein Danke",
    .italian = "No grazie",
    .dutch = "Nee, dank u wel",
    .russian = "Нет, спасибо",
    .polish = "Nie, dziękuję",
    .turkish = "Hayır teşekkürler",
    .arabic = "لا شكرا",
    .chinese = "Ayi zikomo",
    .japanese = "結構です",
};

// Each entry holds its own line break, so the label must be able to show two lines. The number of
// hints, 3, is written into all thirteen texts here and in watchVideoTexts; if the reward changes,
// both tables must change with it. The waiting time is only referred to, not filled in, so it has
// to be shown separately.
constexpr LanguageTexts noHintAdTexts{
    .english = "No hints right now. \n Wait for mentioned time to get 3 hints. ",
    .spanish = "Não há dicas no momento.\n Aguarde o tempo mencionado para obter 3 dicas.",
    .portuguese = "Não há dicas no momento.\n Aguarde o tempo mencionado para obter 3 dicas.",
    .french = "Aucun indice pour le moment.\n Attendez l'heure mentionnée pour obtenir 3 indices. ",
    .german = "Momentan keine Hinweise.\n Warten Sie auf die angegebene Zeit, um 3 Hinweise zu erhalten.",
    .italian = "Nessun suggerimento in questo momento.\n Attendi il tempo indicato per ottenere 3 suggerimenti. ",
    .dutch = "Momenteel geen hints.\n Wacht tot de genoemde tijd om 3 hints te krijgen. ",
    .russian = "Никаких намеков прямо сейчас.\n Подождите, пока упомянутое время, чтобы получить 3 подсказки.",
    .polish = "W tej chwili żadnych wskazówek.\n Poczekaj na wspomniany czas, aby otrzymać 3 podpowiedzi.",
    .turkish = "Şu anda ipucu yok.\n 3 ipucu almak için belirtilen süreyi bekleyin. ",
    .arabic = "لا تلميحات الآن.\nانتظر الوقت المذكور للحصول على 3 تلميحات. ",
    .chinese = "现在没有提示。\n 等待提到的时间以获得3条提示。 ",
    .japanese = "現在ヒントはありません。\n 上記の時間を待って、3つのヒントを取得します。 ",
};

// The word for "or" has a line to itself, above the offer in twelve entries and below it in the
// Arabic one. Code that splits the text at the line break cannot take the first part to be "or".
constexpr LanguageTexts watchVideoTexts{
    .english = "or \n Watch video to get 3 hints NOW.",
    .spanish = "o \n Vea el video para obtener 3 pistas AHORA.",
    .portuguese = "ou \n Assista ao vídeo para obter 3 dicas AGORA.",
    .french = "ou \n Regardez la vidéo pour obtenir 3 indices MAINTENANT.",
    .german = "oder \n Sehen Sie sich das Video an, um JETZT 3 Tipps zu erhalten. ",
    .italian = "o \n Guarda il video per ottenere 3 suggerimenti ORA.",
    .dutch = "of \n Bekijk de video om NU 3 hints te krijgen.",
    .russian = "или \n Смотрите видео, чтобы получить 3 подсказки сейчас.",
    .polish = "lub \n Obejrzyj wideo, aby uzyskać 3 wskazówki TERAZ. ",
    .turkish = "veya \n ŞİMDİ 3 ipucu almak için videoyu izleyin. ",
    .arabic = "شاهد الفيديو لتحصل على 3 تلميحات الآن.\nأو",
    .chinese = "要么 \n 观看视频，现在可获得3条提示。 ",
    .japanese = "または \n ビデオを見て、3つのヒントを今すぐ入手してください。 ",
};

} // namespace

// Reads this file's own loadingTexts, not the main menu's table of the same name. Both sit in
// unnamed namespaces, so the equal names do not clash.
std::string_view getLoadingText(eng::Language language) { return loadingTexts.forLanguage(language); }
std::string_view getlocalisedHintText(eng::Language language) { return localisedHintTexts.forLanguage(language); }
std::string_view getopenText(eng::Language language) { return openTexts.forLanguage(language); }
std::string_view getHoldText(eng::Language language) { return holdTexts.forLanguage(language); }
std::string_view getmoveText(eng::Language language) { return moveTexts.forLanguage(language); }
std::string_view getTitleWinText(eng::Language language) { return titleWinTexts.forLanguage(language); }
std::string_view getTitleFailText(eng::Language language) { return titleFailTexts.forLanguage(language); }
// The hint-ad panel draws on four getters: this one for the title, then getNoAdText,
// getNoHintAdText and getWatchVideoText. Give all four the same language, or the panel mixes
// languages.
std::string_view getNoHintText(eng::Language language) { return noHintTexts.forLanguage(language); }
std::string_view getNoAdText(eng::Language language) { return noAdTexts.forLanguage(language); }
// The text comes back as stored, line break and any blank at the end included. Trim it at the
// label if the layout needs that, not by comparing it with a trimmed copy.
std::string_view getNoHintAdText(eng::Language language) { return noHintAdTexts.forLanguage(language); }
std::string_view getWatchVideoText(eng::Language language) { return watchVideoTexts.forLanguage(language); }

} // namespace game::UiManagerLabels
