// Plural rules from Plural-Forms, English and Russian, and the headers that cannot be read.

#include <gtest/gtest.h>

#include <string>

#include "engine/i18n/PluralRule.h"

namespace {

using engine::i18n::PluralRule;

// Parses Plural-Forms headers with PluralRule::Parse and asks the rule which form a count takes
// through FormFor. Parse gives either a rule or nothing with the reason in its second argument, so
// the cases check both sides. This header is the three-form rule used for Russian, compared below
// with a default-built rule, which is the English one.
const char* const kRussian =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";

TEST(PluralRuleTest, EnglishAndRussianPickTheirForms) {
    std::string why;
    const auto russian = PluralRule::Parse(kRussian, why);
    ASSERT_TRUE(russian) << why;
    EXPECT_EQ(russian->count(), 3);
    const PluralRule english;
    struct Case {
        long long n;
        int en, ru;
    };
    // Traced for Russian: 22 ends in 2 and 22%100 is at least 20, so form 1. 12 ends in 2 as well,
    // but 12%100 is neither below 10 nor at least 20, so form 2. 11 fails the n%100!=11 test and
    // also ends in form 2.
    const Case cases[] = {{0, 1, 2},  {1, 0, 0},  {2, 1, 1},  {4, 1, 1},  {5, 1, 2},   {11, 1, 2},
                          {12, 1, 2}, {21, 1, 0}, {22, 1, 1}, {25, 1, 2}, {101, 1, 0}, {111, 1, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(english.FormFor(c.n), c.en) << c.n;
        EXPECT_EQ(russian->FormFor(c.n), c.ru) << c.n;
    }
    // The sign has to go first: in C++ -21%10 is -1, which would miss the n%10==1 test.
    EXPECT_EQ(russian->FormFor(-21), 0) << "a loss of 21 reads as 21";
}

TEST(PluralRuleTest, EveryOperatorOfTheGrammar) {
    struct Case {
        const char* expression;
        long long n;
        int form;
    };
    // Operators of equal rank go from left to right: for 3, n*2/3%2 is 6/3 = 2, then 2%2 = 0.
    const Case cases[] = {
        {"n==1 ? 0 : 1", 1, 0},           {"!(n != 0)", 0, 1},        {"n*2/3%2", 3, 0},
        {"n+1-2", 5, 4},            {"n<2 || n>8", 9, 1},       {"n<=2 && n>=2", 2, 1},
        {"n>3 ? n>5 ? 2 : 1 : 0", 4, 1},  {"(((n)))", 3, 3},          {"n==0 ? 0 : n==1 ? 1 : n%100>=3 ? 3 : 2", 103, 3},
    };
    for (const Case& c : cases) {
        std::string why;
        // Ten forms are declared so that results up to 4 stay in range and are not turned into -1.
        const auto rule = PluralRule::Parse(std::string("nplurals=10; plural=") + c.expression + ";", why);
        ASSERT_TRUE(rule) << c.expression << ": " << why;
        EXPECT_EQ(rule->FormFor(c.n), c.form) << c.expression;
    }
}

TEST(PluralRuleTest, AHeaderThatCannotBeReadIsRefusedAndABadFormIsNone) {
    for (const char* header : {"", "nplurals=2;", "plural=n!=1;", "nplurals=x; plural=n;", "nplurals=0; plural=0;",
                               "nplurals=2; plural=n !! 1;", "nplurals=2; plural=(n;", "nplurals=2; plural=n ? 1;",
                               "nplurals=2; plural=m;", "nplurals=2; plural=n = 1;", "nplurals=2; plural=n 1;"}) {
        std::string why;
        EXPECT_FALSE(PluralRule::Parse(header, why)) << header;
        EXPECT_FALSE(why.empty()) << header;
    }
    std::string deep = "nplurals=2; plural=";
    for (int i = 0; i < 5000; ++i) deep += "(";
    std::string why;
    EXPECT_FALSE(PluralRule::Parse(deep, why)) << "refused, not a stack overflow";
    std::string chain = "nplurals=2; plural=n";
    for (int i = 0; i < 5000; ++i) chain += "+n";
    EXPECT_FALSE(PluralRule::Parse(chain, why));

    // The header is accepted because the fault depends on n: 1 divides by zero, 2 gives 2/1 = 2,
    // and 3 gives 3/2 = 1 in whole numbers.
    const auto byZero = PluralRule::Parse("nplurals=2; plural=n/(n-1);", why);
    ASSERT_TRUE(byZero);
    EXPECT_EQ(byZero->FormFor(1), -1) << "a division by zero picks no form";
    EXPECT_EQ(byZero->FormFor(2), -1) << "2 is past the two forms";
    EXPECT_EQ(byZero->FormFor(3), 1);
}

}  // namespace
