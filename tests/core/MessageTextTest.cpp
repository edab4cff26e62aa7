// The error box's text and the application title made from the file name.
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/MessageText.h"

namespace tpcalc {
namespace {

// Checks the error box's text and the application title against exact expected strings.
// MessageBoxText decides by the code of the last character: ")" (0x29) and "," (0x2C) come before
// the point (0x2E) and get no period, "/" (0x2F) comes after it and does, and an empty message
// stays empty. Control characters must come out as visible symbols, also inside the messages of
// the conversion and negative-value errors.
TEST(MessageText, APeriodUnlessTheLastCharacterSortsAtOrBeforeThePoint) {
    const struct {
        const char* message;
        const char* box;
    } cases[] = {
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"'-4': значение не может быть отрицательным", "'-4': значение не может быть отрицательным."},
        {"Done.", "Done."},
        {"a)", "a)"},
        {"a,", "a,"},
        {"a/", "a/."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageBoxText(c.message), c.box);
}

// A control character neither cuts the message nor shapes it; everything else is kept.
TEST(MessageText, ControlCharactersAreShownVisibly) {
    // The length 3 is given because the constructor would otherwise stop at the zero character.
    // The literal is split because "\02" would be read as one octal escape.
    EXPECT_EQ(VisibleText(std::string("1\0"
                                      "2",
                                      3)),
              "1␀2");
    EXPECT_EQ(VisibleText("a\tb\nc\rd\x1f\x7f"), "a␉b␊c␍d␟␡");
    EXPECT_EQ(VisibleText("ёЖ €😀 ~"), "ёЖ €😀 ~");
    EXPECT_EQ(MessageBoxText("x\n"), "x␊.");
    EXPECT_EQ(ConversionError(std::string("1\0"
                                          "2",
                                          3))
                  .what(),
              std::string("'1␀2' is not a valid floating point value"));
    EXPECT_EQ(NegativeValueError("-\t1").what(), std::string("'-␉1': значение не может быть отрицательным"));
}

// The directory goes first, then everything from the first point on; the first letter stays and
// the rest become lower case. So "/opt/x.y/TpCalc.bin.1" gives "TpCalc" and then "Tpcalc", while
// ".hidden" leaves nothing.
TEST(MessageText, ApplicationTitleIsTheFileNameToItsFirstPoint) {
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"tpcalc", "tpcalc"},
        {"TPCALC.EXE", "Tpcalc"},
        {"/opt/x.y/TpCalc.bin.1", "Tpcalc"},
        {"tpCALC", "tpcalc"},
        {"КАЛЬК.exe", "Кальк"},
        {"ЁЛКА", "Ёлка"},
        {"ÀÉÎ", "Àéî"},
        {"", ""},
        {".hidden", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplicationTitle(c.file), c.title) << c.file;
}

}  // namespace
}  // namespace tpcalc
