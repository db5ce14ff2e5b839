#pragma once

#include "core/globals/singleton.h"
#include "core/languages/language_state.h"
#include "core/languages/translation_rules.h"

namespace Zentara {

// The language of the interface, and the translation of the scene's labels and text tables into it.
class Languages : public Singleton<Languages>, public LanguageState {
public:
    TranslationPairs savedTranslations;

    // Translates again, into the current language.
    virtual void ChgLangNoParams();
    // The user chose a language.
    virtual void ChgLang(const std::string& lang);

    // For a scene's start-up: translates its labels and its own OtherStrings by the stored pairs, and loads the
    // stored list of languages.
    static void RestoreStoredTexts();
    // The stored copy of a table such as "TipList" replaces `table`, when this scene has one.
    static void RestoreStoredTable(const std::string& family, std::vector<std::string>& table);
    // The pairs stored for this scene; none is an empty list.
    static TranslationPairs StoredPairs();
    // `code`, or the stored language when that is empty.
    static std::string OrStored(const std::string& code);

protected:
    void OnCreate() override;
    // `trans` selects the labels, `tip` the three tables of tips and `other` OtherStrings. It ends once the requests
    // are under way, and leaves `language` as it was.
    virtual Task ChangeLanguage(std::string lang, bool tip, bool other, bool trans);

private:
    void ReturnToEnglish(const std::string& lang);
    void RequestNewTexts(const std::string& lang, std::vector<std::string> texts);
    void Request(const std::string& lang, const std::vector<std::string>& texts, void (Languages::*completion)(bool));
    void GetGoogleLanguages(const std::string& lang);
    void AfterNewTextsTranslated(bool ok);
    void AfterLanguageTranslated(bool ok);
    void MergeReply();
    void StorePairsFrom(int firstSceneIndex) const;
    // The working pairs, and those of another scene that they do not translate.
    TranslationPairs PairsFor(int scene) const;
    static void CheckTranslations(const TranslationPairs& pairs);
    static void RevertTranslations(TranslationPairs& pairs);
};

}  // namespace Zentara
