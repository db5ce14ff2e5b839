/*
 * Checks the save file as its callers meet it: the layout of the text, what loose or broken text
 * loads as, which failure each misuse raises, and how changes from outside show. The tests work on
 * the app's file through Saves(), and open a second SaveFile on the same path where they need to
 * see what is on storage or have failures thrown. Expected texts are compared down to tabs and
 * line breaks, so a change of layout shows up here.
 */
#include <gmock/gmock.h>

#include <thread>

#include "support/store_test.h"

namespace Engine {
namespace {

using Texts = std::vector<std::string>;
using Counts = NullableMap<std::string, int>;
using enum StoreFailure;

struct SaveFileTest : testing::Test, FreshSaves {
    // The keys of the file, first to last, run together.
    static std::string KeyOrder() {
        // An entry starts with a line break, one tab and a quote; the lines inside an entry have
        // two tabs and do not match. Only the first letter of each key is taken, so the tests that
        // use this keep to keys of one letter.
        const std::string text = SavedText();
        std::string keys;
        for (std::size_t at = 0; (at = text.find("\n\t\"", at + 1)) != std::string::npos;) keys += text[at + 3];
        return keys;
    }
};

TEST_F(SaveFileTest, TheKeySavedLastStandsFirst) {
    // Deleting from a file that does not exist must not create one.
    Saves().DeleteKey("a");
    EXPECT_FALSE(Saves().FileExists());
    Saves().Save("a", 1);
    Saves().Save("b", true);
    Saves().Save("c", 0.5f);
    // Saving "b" again, even as another type, moves it to the front: the order goes from "cba" to
    // "bca".
    Saves().Save("b", "text");
    EXPECT_EQ(KeyOrder(), "bca");
    EXPECT_EQ(Saves().Load("b", "none"), "text");
    EXPECT_EQ(Saves().Load("d", 7), 7);
    for (const char* key : {"c", "d", "a", "b"}) Saves().DeleteKey(key);
    // The file stays, with no entries, once its last key is gone.
    EXPECT_EQ(SavedText(), "{\n}");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(SaveFileTest, EscapesTextsAndKeys) {
    const std::string text = "\"/\\\t\n\r\b\f“é—”\x01";
    Saves().Save(text, text);
    // The slash and the curly quotes get a backslash too, while é, the dash and the control byte 1
    // are written as they are.
    EXPECT_THAT(SavedText(), testing::HasSubstr(R"("value" : "\"\/\\\t\n\r\b\f\“é—\”)"
                                                "\x01\"\n"));
    EXPECT_EQ(SaveFile(Saves().Path()).Load<std::string>(text), text);
}

TEST_F(SaveFileTest, TellsEmptyFromAbsent) {
    Saves().Save("absent", NullableList<std::string>());
    Saves().Save("empty", Texts());
    // An empty list still has its own blank line between the brackets, which sets it apart from an
    // absent one.
    EXPECT_THAT(SavedText(), testing::HasSubstr("\"value\" : [\n\t\t\t\n\t\t]\n"));
    EXPECT_TRUE(Saves().Load<NullableList<std::string>>("absent").IsAbsent());
    EXPECT_FALSE(Saves().Load<NullableList<std::string>>("empty").IsAbsent());
}

TEST_F(SaveFileTest, ReadsLooseTextAndCopiesItAsItStands) {
    PutSavedText(
        "\xEF\xBB\xBF { “a”:{“__type”:“List<string>”,\"value\":[ \"\\u]\" , ] },\r\n"
        R"("b":{"__type":"int","value": +1 2 }, "b":{"__type":"int","value":3}, "c":{"value":4},)"
        R"("d":{"__type":"List<Nothing>","value":[]}, "e":{"__type":"bool","value":TRUE}})");
    EXPECT_EQ(Saves().Load<Texts>("a"), Texts{"u]"});
    // The spaced digits of "+1 2" join to 12, and the first "b" wins over the second, which holds
    // 3.
    EXPECT_EQ(Saves().Load<int>("b"), 12);
    EXPECT_TRUE(Saves().Load<bool>("e"));
    Saves().Save("f", 0);
    // The save drops the second "b", "c" for its lack of a type and "d" for a type that the store
    // does not know.
    EXPECT_EQ(KeyOrder(), "fabe");
    EXPECT_THAT(SavedText(), testing::HasSubstr("\"value\" : [ \"\\u]\" , ]\n"));
    EXPECT_THAT(SavedText(), testing::HasSubstr("\"value\" : +1 2\n"));
}

// Of a file of its own: the app's file mends a damaged one.
TEST_F(SaveFileTest, NamesEachFailureOfALoad) {
    const auto load = [] { SaveFile(Saves().Path()).Load<Counts>("k"); };
    EXPECT_EQ(FailureOf(load), FileNotFound);
    // The cases add the value and the closing brackets: one for the dictionary, one for the entry,
    // one for the file.
    const std::string entry = R"({"k":{"__type":"Dictionary<string:int>","value":)";
    const std::pair<std::string, StoreFailure> cases[] = {
        {"{}", KeyNotFound},
        {R"({"k":{"value":{}}})", TypeMismatch},
        {R"({"k":{"__type":"int","value":1}})", TypeMismatch},
        {"", Format},
        {"[]", Format},
        {R"({"j" 1})", Format},
        {R"({"j":"unclosed)", Format},
        {R"({"k":{"__type":"int","other":1}})", Format},
        {entry + R"({"a":1)", Format},
        {entry + R"({"a":1,"a":2}}})", Format},
        {entry + R"({null:1}}})", Format},
        {entry + R"({"a":1.5}}})", Format},
        {entry + R"({"a":2147483648}}})", Format},
        {R"({"j":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", Format},
    };
    // Damage under "j" fails the load of "k" as well, and 100,000 nested brackets must end in a
    // Format failure, not in a stack overflow.
    for (const auto& [text, failure] : cases) {
        PutSavedText(text);
        EXPECT_EQ(FailureOf(load), failure) << text.substr(0, 80);
    }
}

// A file of its own throws; the app's file goes on in memory, and its next save that storage takes catches up.
TEST_F(SaveFileTest, AFailedSaveLeavesTheFileAsItWasUntilSavesWorkAgain) {
    struct WithoutHandler {};
    Saves().Save("a", 1);
    const std::string before = SavedText();
    EXPECT_EQ(FailureOf([] { Saves().Save("b", std::make_shared<WithoutHandler>()); }), UnsupportedKind);
    // A folder under the name of the temporary file keeps any save from being written, even for
    // root.
    const std::filesystem::path obstacle = Saves().Path().string() + ".tmp";
    std::filesystem::create_directory(obstacle);
    SaveFile own(Saves().Path());
    EXPECT_EQ(FailureOf([&] { own.Save("a", 2); }), Storage);
    // Neither the unsupported type nor the failure of the other SaveFile counts against the app's
    // file.
    EXPECT_FALSE(Saves().WhyUnkept());

    EXPECT_EQ(FailureOf([] { Saves().Save("a", 2); }), std::nullopt);
    Saves().Save("c", 3);
    EXPECT_EQ(Saves().Load<int>("a"), 2);
    EXPECT_THAT(Saves().WhyUnkept().value_or(""), testing::HasSubstr(obstacle.string()));
    EXPECT_EQ(SavedText(), before);

    std::filesystem::remove(obstacle);
    // This change writes all that was held in memory, so "a" arrives as 2 and "c" never reaches
    // storage.
    Saves().DeleteKey("c");
    EXPECT_FALSE(Saves().WhyUnkept());
    EXPECT_EQ(own.Load<int>("a"), 2);
    EXPECT_FALSE(own.KeyExists("c"));
}

TEST_F(SaveFileTest, SeesEveryChangeMadeFromOutside) {
    Saves().Save("a", 0);
    // In place and at the same length, mostly within one tick of the file system's clock.
    for (int value = 1; value < 10; ++value) {
        // One pause puts a change in a later clock tick; the others follow at once, where time and
        // length alone may not tell two contents apart.
        if (value == 5) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Loading before each write makes sure that the previous content has been read when the
        // next one replaces it.
        EXPECT_EQ(Saves().Load<int>("a"), value - 1);
        PutSavedText(R"({"a":{"__type":"int","value":)" + std::to_string(value) + "}}");
    }
    std::filesystem::remove(Saves().Path());
    EXPECT_FALSE(Saves().KeyExists("a"));
}

TEST_F(SaveFileTest, LoadsIntoAListByPosition) {
    Saves().Save("labels", Texts{"eins", "zwei"});
    Texts three{"one", "two", "three"}, one{"one"};
    Saves().LoadInto("labels", three);
    // Two stored texts replace the first two items, and the third stays; a list with one item has
    // no place for the second.
    EXPECT_EQ(three, (Texts{"eins", "zwei", "three"}));
    EXPECT_EQ(FailureOf([&] { Saves().LoadInto("labels", one); }), IndexOutOfRange);
}

TEST_F(SaveFileTest, PackedFilesAreReadOnly) {
    NamedSaveFile("packed/1/-2/sector.bytes").Save("k", 5);
    WriteFile(folder.Path() / "packed/empty.bytes", "");
    SetPackedRoot(folder.Path() / "packed");
    EXPECT_EQ(PackedFile("1/-2/sector.bytes").Load<int>("k"), 5);
    // Only the .bytes file was saved, so the .json name leads to it as well.
    EXPECT_EQ(PackedFile("1/-2/sector.json").Load<int>("k"), 5);
    // The ending is refused when the file is named, before any load.
    EXPECT_EQ(FailureOf([] { PackedFile("1/-2/sector.dat"); }), Argument);
    EXPECT_EQ(FailureOf([] { PackedFile("none.bytes").Load<int>("k"); }), FileNotFound);
    // An empty packed file counts as not found, whereas an empty save file is a Format failure.
    EXPECT_EQ(FailureOf([] { PackedFile("empty.bytes").Load<int>("k"); }), FileNotFound);
    EXPECT_EQ(FailureOf([] { PackedFile("1/-2/sector.bytes").Save("k", 6); }), NotSupported);
    EXPECT_EQ(FailureOf([] { PackedFile("1/-2/sector.bytes").DeleteKey("k"); }), NotSupported);
}

}  // namespace
}  // namespace Engine
