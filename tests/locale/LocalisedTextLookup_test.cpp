/*
 * Looks up texts by key in a small table and checks the forms in which they come back. A lookup is
 * built from the table, a language and a rule for backslash-n sequences; it then serves the plain
 * form and the rich-text form, which has no double quotes. Switching language replaces its
 * dictionary. The last test covers the language codes whose names pick the table's columns.
 */
#include "locale/LocalisedTextLookup.h"

#include <gtest/gtest.h>

namespace {

// In the C++ source "\\n" puts a backslash and an n into the table, while "\n" ends a table line.
// The Italian "quoted" text has doubled quotes inside, the English one only single quotes.
constexpr const char* kTable =
    "KEY,IT,EN\n"
    "two_lines,\"Riga uno\\nriga due\",\"Line one\\nline two\"\n"
    "quoted,\"Premi <b>\"\"OK\"\"</b>\",Press <b>'OK'</b>\n"
    "plain,Ciao,Hello\n";

TEST(LocalisedTextLookup, GameTableTurnsBackslashNIntoLineBreaks) {
    const LocalisedTextLookup texts(kTable, LangCode::EN, LineBreakEscapes::Expand);
    EXPECT_EQ(texts.GetLocalisedText("two_lines"), "Line one\nline two");
    EXPECT_EQ(texts.GetLocalisedTextForHtmlText("two_lines"), "Line one\nline two");
}

TEST(LocalisedTextLookup, PopupTableKeepsBackslashNAsStored) {
    const LocalisedTextLookup texts(kTable, LangCode::EN, LineBreakEscapes::Keep);
    EXPECT_EQ(texts.GetLocalisedText("two_lines"), "Line one\\nline two");
    EXPECT_EQ(texts.GetLocalisedTextForHtmlText("two_lines"), "Line one\\nline two");
}

TEST(LocalisedTextLookup, RichTextFormDropsEveryDoubleQuote) {
    for (LineBreakEscapes escapes : {LineBreakEscapes::Expand, LineBreakEscapes::Keep}) {
        const LocalisedTextLookup texts(kTable, LangCode::IT, escapes);
        // The outer quotes are gone but the doubled inner ones stay doubled, since parsing does
        // not merge them. The rich-text form then removes all four.
        EXPECT_EQ(texts.GetLocalisedText("quoted"), "Premi <b>\"\"OK\"\"</b>");
        EXPECT_EQ(texts.GetLocalisedTextForHtmlText("quoted"), "Premi <b>OK</b>");
    }
}

TEST(LocalisedTextLookup, MissingKeyYieldsNoText) {
    for (LineBreakEscapes escapes : {LineBreakEscapes::Expand, LineBreakEscapes::Keep}) {
        const LocalisedTextLookup texts(kTable, LangCode::EN, escapes);
        EXPECT_FALSE(texts.FindText("absent").has_value());
        EXPECT_EQ(texts.GetLocalisedText("absent"), "");
        EXPECT_EQ(texts.GetLocalisedTextForHtmlText("absent"), "");
    }
}

TEST(LocalisedTextLookup, ChangingLanguageRebuildsTheDictionaryOnlyOnARealChange) {
    LocalisedTextLookup texts(kTable, LangCode::IT, LineBreakEscapes::Expand);
    EXPECT_EQ(texts.GetLocalisedText("plain"), "Ciao");

    // False means the language was already current, which lets a caller skip refreshing.
    EXPECT_FALSE(texts.SetCurrentLanguage(LangCode::IT));
    EXPECT_EQ(texts.CurrentLanguage(), LangCode::IT);

    EXPECT_TRUE(texts.SetCurrentLanguage(LangCode::EN));
    EXPECT_EQ(texts.CurrentLanguage(), LangCode::EN);
    EXPECT_EQ(texts.GetLocalisedText("plain"), "Hello");
    // One entry for each of the three lines below the header.
    EXPECT_EQ(texts.CurrentLanguageDictionary().size(), 3u);
}

TEST(LocalisedTextLookup, TableWithoutTheLanguageHasNoTexts) {
    const LocalisedTextLookup texts("KEY,IT\nplain,Ciao", LangCode::EN, LineBreakEscapes::Expand);
    EXPECT_TRUE(texts.CurrentLanguageDictionary().empty());
    EXPECT_EQ(texts.GetLocalisedText("plain"), "");
}

TEST(LangCode, NamesSelectTableColumns) {
    EXPECT_EQ(LangCodeName(LangCode::IT), "IT");
    EXPECT_EQ(LangCodeName(LangCode::EN), "EN");
    EXPECT_EQ(static_cast<int>(LangCode::IT), 0);
    EXPECT_EQ(static_cast<int>(LangCode::EN), 1);
    // A number without a named code gives an empty name.
    EXPECT_EQ(LangCodeName(static_cast<LangCode>(7)), "");
    EXPECT_EQ(ParseLangCode("EN"), LangCode::EN);
    // Parsing is case-sensitive, like the search in the table header.
    EXPECT_EQ(ParseLangCode("en"), std::nullopt);
}

}  // namespace
