/*
 * Puts the scene's labels and text tables into the chosen language and back, by pairs of an
 * English text and its translation. ChangeLanguage gathers the texts in English and Request sends
 * them; a completion then merges the reply into savedTranslations, converts the scene and stores
 * the result under keys that end in the scene's index. English is the key throughout, so texts are
 * turned back to it before other translations are applied. savedTranslations must therefore hold
 * the pairs that the texts on show were converted with.
 */
#include "core/languages/languages.h"

#include <algorithm>

#include "core/globals/common_globals.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"

namespace Zentara {
namespace {

using Texts = std::vector<std::string>;

// What is kept per scene under Key. ReturnToEnglish deletes by this list, so a family left out of
// it would survive a change of language.
constexpr const char* CacheFamilies[] = {"TransText",        "TipList",      "TipStrings",
                                         "TutorialStrings",  "OtherStrings", "TranslatableGameObjects",
                                         "SavedTranslations"};

std::string Key(const std::string& family, int sceneIndex = World::Get().SceneIndex()) {
    return family + std::to_string(sceneIndex);
}

bool IsSceneTranslated() {
    // "TransText" is written by CheckTranslations, so its presence means that a reply was applied
    // to this scene and stored.
    return Saves().KeyExists(Key("TransText"));
}

Texts LabelTexts() {
    Texts texts;
    // A missing label still gives an entry, so that positions here match those in TransText, as
    // ConvertLabels needs.
    for (const Ref<Text>& label : CommonGlobals::Instance().TransText) texts.push_back(label ? label->GetText() : "");
    return texts;
}

Texts SceneTexts(bool tip, bool other, bool trans) {
    const CommonGlobals& globals = CommonGlobals::Instance();
    Texts texts = trans ? LabelTexts() : Texts();
    const auto append = [&texts](const Texts& table) { texts.insert(texts.end(), table.begin(), table.end()); };
    if (tip) {
        for (const Texts* table : {&globals.TipList, &globals.TipStrings, &globals.TutorialStrings}) append(*table);
    }
    if (other) append(globals.OtherStrings);
    return texts;
}

using Conversion = std::string (*)(const TranslationPairs&, const std::string&);

// A label may stand in the list twice, so all are read before any is changed.
void ConvertLabels(const TranslationPairs& pairs, Conversion convert) {
    const Texts before = LabelTexts();
    const auto& labels = CommonGlobals::Instance().TransText;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i]) labels[i]->SetText(convert(pairs, before[i]));
    }
}

void ConvertTable(Texts& table, const TranslationPairs& pairs, Conversion convert) {
    for (std::string& entry : table) entry = convert(pairs, entry);
}

// `convert` is Translated or Untranslated. The same pairs serve both ways, so what one call
// applied another can take off.
void ConvertScene(const TranslationPairs& pairs, Conversion convert) {
    CommonGlobals& globals = CommonGlobals::Instance();
    ConvertLabels(pairs, convert);
    for (Texts* table : {&globals.TipList, &globals.TutorialStrings, &globals.TipStrings, &globals.OtherStrings}) {
        ConvertTable(*table, pairs, convert);
    }
}

TextMap CategoryNames(const TranslationPairs& pairs) {
    const Texts labels = LabelTexts();
    TextMap categories = TextMap::Empty();
    for (const auto& pair : pairs) {
        // Looks for the English text among the labels, so it has to run while they are still in
        // English.
        if (std::count(labels.begin(), labels.end(), pair->ENGLISH))
            AddCategoryName(categories, pair->ENGLISH, pair->TRANSLATION);
    }
    return categories;
}

}  // namespace

void Languages::OnCreate() {
    Singleton::OnCreate();
    if (Saves().KeyExists("language")) {
        language = Saves().Load<std::string>("language");
        // A scene that has its translation needs no request at start-up.
        if (!IsSceneTranslated()) StartTask(ChangeLanguage(language, true, true, true));
    } else if (Device().language != "en") {
        StartTask(ChangeLanguage(Device().language, true, true, true));
        // ChangeLanguage waits a frame before it reads anything, so it finds this key already
        // stored.
        Saves().Save("language", Device().language);
    } else {
        Saves().Save("language", language);
    }
    if (!Saves().KeyExists("languageList")) GetGoogleLanguages(language);
}

void Languages::ChgLangNoParams() {
    if (language != "en") StartTask(ChangeLanguage(language, true, true, true));
}

void Languages::ChgLang(const std::string& lang) {
    // A reply in the language chosen before must not arrive now.
    StopAllTasks();
    // A change between two foreign languages goes through English: from "fr" to "de" the French
    // texts are turned back first, and then German is asked for. From "en" there is nothing to
    // undo.
    if (lang == "en" || language != "en") ReturnToEnglish(lang);
    StartTask(ChangeLanguage(lang, true, true, true));
}

void Languages::ReturnToEnglish(const std::string& lang) {
    // The scene's own pairs are the ones that were applied to it.
    savedTranslations = StoredPairs();
    // Covers the other scenes too, whose copies are in the old language. The loop also deletes
    // this scene's stored pairs, which is why they were loaded beforehand.
    for (const char* family : CacheFamilies) {
        for (int scene = 0; scene < World::Get().SceneCount(); ++scene) {
            if (Saves().KeyExists(Key(family, scene))) Saves().DeleteKey(Key(family, scene));
        }
    }
    Saves().Save("language", lang);
    RevertTranslations(savedTranslations);
    language = "en";
}

Task Languages::ChangeLanguage(std::string lang, bool tip, bool other, bool trans) {
    co_await NextFrame{};
    Texts texts = SceneTexts(tip, other, trans);
    // The texts on show may be translations, while requests and pairs go by the English.
    if (IsSceneTranslated()) ConvertTable(texts, StoredPairs(), Untranslated);
    const int count = static_cast<int>(texts.size());
    const std::string countKey = Key("TranslatableGameObjects");
    // A count that differs from the stored one means that the scene's texts have changed, say from
    // 120 to 123. With no stored count the default equals `count`, so a first visit does not pass.
    if (Saves().Load(countKey, count) != count && Saves().Load("language", "") == lang) {
        RequestNewTexts(lang, texts);
        Saves().Save(countKey, count);
    }
    // English needs no request when it is already in use. Another language goes on even when it
    // equals `language`, so that a scene without its translation can get one.
    if (language == lang && (lang == "en" || !Saves().KeyExists("language"))) co_return;

    Saves().Save("language", lang);
    if (lang != "en") RaiseEvent("Trigger Nomenclators");
    // MergeReply takes the old translations off by this list, so it has to be the one applied to
    // this scene.
    if (Saves().KeyExists(Key("SavedTranslations"))) savedTranslations = StoredPairs();
    Request(lang, texts, &Languages::AfterLanguageTranslated);
    Saves().Save(countKey, count);
    GetGoogleLanguages(lang);
}

void Languages::RequestNewTexts(const std::string& lang, Texts texts) {
    savedTranslations = StoredPairs();
    // Leaves the texts that have no pair yet. `texts` is a copy, so the caller still has its full
    // list.
    for (const auto& pair : savedTranslations) std::erase(texts, pair->ENGLISH);
    Request(lang, texts, &Languages::AfterNewTextsTranslated);
}

void Languages::Request(const std::string& lang, const Texts& texts, void (Languages::*completion)(bool)) {
    // The reply can come after this object has gone, so the callback holds a Ref and tests it
    // before the call.
    const auto action = [self = Ref(*this), completion](bool ok) {
        if (self) (*self.*completion)(ok);
    };
    StartTask(CommonGlobals::POSTTranslations(ServerUri(Endpoint::Translation), lang, TranslationQuery(texts), Absent,
                                              action));
}

void Languages::GetGoogleLanguages(const std::string& lang) {
    StartTask(CommonGlobals::GETGoogleLanguages(lang, [](bool) { Log("Getting Google Languages"); }));
}

void Languages::AfterNewTextsTranslated(bool ok) {
    if (!ok) return;
    MergeReply();
    CheckTranslations(savedTranslations);
    // StorePairsFrom(1) leaves out scene 0, so this line is what stores the pairs when scene 0 is
    // the current one.
    Saves().Save(Key("SavedTranslations"), savedTranslations);
    StorePairsFrom(1);
}

void Languages::AfterLanguageTranslated(bool ok) {
    // Another scene's pairs may be all there is. They serve for now, and the next start of this scene asks again.
    if (!ok) return ConvertScene(StoredPairs(), Translated);
    // Read before StorePairsFrom writes the merged list under the same key, after which an empty
    // reply could no longer be told from a full one.
    const bool answered = !StoredPairs().empty();
    MergeReply();
    StorePairsFrom(0);
    // After an empty reply the older pairs are applied but "TransText" is not written, so this
    // does not mark the scene as translated.
    answered ? CheckTranslations(savedTranslations) : ConvertScene(savedTranslations, Translated);
}

// The reply has replaced the stored pairs. They join the working list, in place of older ones for the same texts.
void Languages::MergeReply() {
    // The texts on show are found by their English, so the older translations come off first.
    if (IsSceneTranslated()) ConvertScene(savedTranslations, Untranslated);
    // With Mass and Age in the reply and only Mass in the working list, Mass is replaced in its
    // place and Age is added at the end.
    for (const auto& pair : StoredPairs()) {
        const auto older =
            std::ranges::find_if(savedTranslations, [&](const auto& each) { return each->ENGLISH == pair->ENGLISH; });
        if (older == savedTranslations.end()) {
            savedTranslations.push_back(pair);
        } else {
            *older = pair;
        }
    }
}

void Languages::StorePairsFrom(int firstSceneIndex) const {
    for (int scene = World::Get().SceneCount() - 1; scene >= firstSceneIndex; --scene) {
        // PairsFor reads the scene's stored pairs before this overwrites them, so those it alone
        // has are carried over.
        Saves().Save(Key("SavedTranslations", scene), PairsFor(scene));
    }
}

// A scene keeps the pairs that it asked for on its own, such as the galaxy's names from the catalogue, which it
// could not ask for again offline.
TranslationPairs Languages::PairsFor(int scene) const {
    TranslationPairs pairs = savedTranslations;
    // The current scene's reply is already merged into the working list, so nothing has to be
    // added from the saves.
    if (scene == World::Get().SceneIndex()) return pairs;
    for (const auto& own : Saves().Load(Key("SavedTranslations", scene), TranslationPairs())) {
        const auto same = [&](const auto& pair) { return pair->ENGLISH == own->ENGLISH; };
        // Where both lists have the same English text, the working pair is kept.
        if (std::ranges::none_of(pairs, same)) pairs.push_back(own);
    }
    return pairs;
}

void Languages::CheckTranslations(const TranslationPairs& pairs) {
    // Must come before ConvertScene, after which the labels no longer hold the English that
    // CategoryNames looks for.
    const TextMap categories = CategoryNames(pairs);
    ConvertScene(pairs, Translated);
    const CommonGlobals& globals = CommonGlobals::Instance();
    Saves().Save(Key("TransText"), LabelTexts());
    Saves().Save(Key("TipList"), globals.TipList);
    Saves().Save(Key("TutorialStrings"), globals.TutorialStrings);
    Saves().Save(Key("TipStrings"), globals.TipStrings);
    Saves().Save("OtherStrings0", globals.OtherStrings);
    Saves().Save("cats", categories);
    // ChangeLanguage stored the code when it sent the request. `language` takes it over here, once
    // the texts on show have been converted.
    language = Saves().Load<std::string>("language");
}

void Languages::RevertTranslations(TranslationPairs& pairs) {
    ConvertScene(pairs, Untranslated);
    // The argument is savedTranslations itself. Left in place, pairs of the old language would be
    // merged with the next one's reply.
    pairs.clear();
}

std::string Languages::OrStored(const std::string& code) {
    return code.empty() ? Saves().Load("language", "en") : code;
}

TranslationPairs Languages::StoredPairs() {
    return Saves().Load(Key("SavedTranslations"), TranslationPairs());
}

void Languages::RestoreStoredTexts() {
    // The three tables of tips are not converted here; their stored copies come through
    // RestoreStoredTable.
    if (IsSceneTranslated()) {
        const TranslationPairs pairs = StoredPairs();
        ConvertLabels(pairs, Translated);
        ConvertTable(CommonGlobals::Instance().OtherStrings, pairs, Translated);
    }
    if (Saves().KeyExists("languageList")) {
        CommonGlobals::languageDDList = Saves().Load<RecordList<GoogleLanguages>>("languageList");
    }
}

void Languages::RestoreStoredTable(const std::string& family, Texts& table) {
    // The table is its own default, so it keeps its content when nothing is stored.
    table = Saves().Load(Key(family), table);
}

}  // namespace Zentara
