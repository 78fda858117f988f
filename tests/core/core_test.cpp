/*
 * Checks the basic parsing and formatting code: JSON, numbers, text and time. Most of the tests
 * are tables of an input and its expected result, chosen at the edges of what is accepted. Text
 * that cannot be read must give an empty result, which the caller can test, and not a guessed
 * value.
 */
#include "core/json.h"
#include "core/numbers.h"
#include "core/strings.h"
#include "core/time.h"

#include <gtest/gtest.h>

#include <ctime>

namespace Vantor {
namespace {

// The text must come back byte for byte, so 2.0 keeps its fraction though it also reads as the
// integer 2. 1e+300 does not fit 64 bits and gives no integer. A missing key gives null, which can
// be indexed again.
TEST(Json, KeepsKeyOrderAndKindsOfNumber) {
    const std::string text = R"({"z":1,"a":2.0,"list":[true,null,"é"],"big":1e+300})";
    const Json json = Json::Parse(text).value();
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(json["a"].AsInt(), 2);
    EXPECT_FALSE(json["big"].AsInt64());
    EXPECT_TRUE(json["missing"]["deeper"].IsNull());
}

// The lengths are given because a string built from a bare literal would end at the zero byte. The
// first seven characters of the 8-byte case are a valid document, so the zero byte alone makes it
// fail.
TEST(Json, ReadsNoMoreThanWellFormedText) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::pair<std::string, bool> cases[] = {
        {nested(Json::MaxDepth), true},
        {nested(Json::MaxDepth + 1), false},
        {nested(200'000), false},
        {"{\"a\":[{\"b\":1}]}\n ", true},
        {std::string("{\"a\":1}\0junk", 12), false},
        {std::string("{\"a\":1}\0", 8), false},
        {std::string("[1,\0 2]", 7), false},
        {std::string("\"a\0b\"", 5), false},
    };
    for (const auto& [text, isRead] : cases)
        EXPECT_EQ(Json::Parse(text).has_value(), isRead)
            << text.size() << " bytes: " << testing::PrintToString(text.substr(0, 40));
}

TEST(Json, SurvivesHostileText) {
    // A byte that is not valid UTF-8 is written as the replacement character, so the output stays
    // valid.
    EXPECT_EQ(Json("a\xFF").Dump(), "\"a\uFFFD\"");

    // An error says what failed, and quotes at most a short head of the text.
    const struct {
        std::string text, says, hidden;
    } cases[] = {
        {R"({"key": "secret)", "invalid string", "secret"},
        {"[1" + std::string(1'000'000, '0') + "]", "number overflow parsing '10000", std::string(60, '0')},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Json::Parse(c.text, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error.substr(0, 200);
        EXPECT_EQ(error.find(c.hidden), std::string::npos) << error.substr(0, 200);
        EXPECT_LT(error.size(), 200u);
    }
}

TEST(Json, ReadsAndWritesAWideDocumentWithoutStalling) {
    std::string text = R"({"list":[{})";
    for (int i = 0; i < 100'000; ++i) text += ",{}";
    text += ']';
    for (int i = 0; i < 50'000; ++i) text += ",\"" + std::to_string(i) + "\":0";
    text += '}';

    // Work that grows with the square of the width takes several times this limit.
    const std::clock_t start = std::clock();
    // Comparing inside EXPECT_TRUE keeps a failure from printing both huge texts.
    EXPECT_TRUE(Json::Parse(text).value().Dump() == text);
    EXPECT_LT(std::clock() - start, 5 * CLOCKS_PER_SEC);
}

// When read, the repeated key keeps its first place and takes its last value. A map built in code
// is written as it stands, with both entries.
TEST(Json, ReadsTheLastOfARepeatedKeyButWritesEach) {
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":[2],"a":{"c":3}})").value().Dump(), R"({"a":{"c":3},"b":[2]})");
    EXPECT_EQ(Json(Json::Map{{"a", 1}, {"a", 2}}).Dump(), R"({"a":1,"a":2})");
}

// Widened to a double, 12.3f would print as 12.300000190734863. 16777217 has no float of its own
// and is already 16777216 before it is written. JSON has no infinity, so that becomes null.
TEST(Json, WritesAFloatAsItsShortestText) {
    const struct {
        float value;
        const char* dumped;
    } cases[] = {{12.3f, "12.3"},
                 {0.1f, "0.1"},
                 {-2.5f, "-2.5"},
                 {16777217.0f, "16777216.0"},
                 {std::numeric_limits<float>::max(), "3.4028235e+38"},
                 {std::numeric_limits<float>::denorm_min(), "1e-45"},
                 {std::numeric_limits<float>::infinity(), "null"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Json(c.value).Dump(), c.dumped);
        EXPECT_EQ(static_cast<float>(ShortestDouble(c.value)), c.value) << c.dumped;
    }
}

// 9223372036854775808 is one more than a 64-bit integer holds. Halves round to the even neighbour,
// 12.5 to 12 and 37.5 to 38, and a value out of range is held at the limit.
TEST(Numbers, ParseWholeTextsInRange) {
    EXPECT_EQ(ParseInteger(" +12 "), 12);
    for (const char* text : {"", "12x", "+-1", "1.5", "9223372036854775808"})
        EXPECT_FALSE(ParseInteger(text)) << text;
    for (const char* text : {"nan", "inf", "1e999"}) EXPECT_FALSE(ParseDouble(text)) << text;
    EXPECT_EQ(RoundToInt(12.5), 12);
    EXPECT_EQ(RoundToInt(37.5), 38);
    EXPECT_EQ(RoundToInt(1e300), std::numeric_limits<int>::max());
}

// Characters are code points, not bytes: the three kept here take 1, 3 and 4 bytes. In malformed
// text each stray byte counts as one, which with the z makes five.
TEST(Strings, AreCutOnCharacterBoundaries) {
    EXPECT_EQ(FirstCharacters("a∞🎁b", 3), "a∞🎁");
    EXPECT_EQ(CountCharacters("\xE2\x88z\xC0\x80"), 5u);
}

// A tick is 100 nanoseconds, counted from the start of year one, hence the seven decimals. One
// tick after the last accepted value would be the year 10000.
TEST(Time, TickTextCoversYearsOneTo9999) {
    EXPECT_EQ(TickText(UtcTime{}), "621355968000000000");
    EXPECT_EQ(PreciseIsoText(ParseTickText("3155378975999999999").value()), "9999-12-31T23:59:59.9999999Z");
    for (const char* text : {"0", "-5", "3155378976000000000", "soon"})
        EXPECT_FALSE(ParseTickText(text)) << text;
}

// A written offset wins over the zone; without one, Berlin is one hour ahead in winter and two in
// summer. The skipped 02:30 is read with the winter offset, giving 01:30, and the repeated one as
// the earlier of the two, giving 00:30.
TEST(Time, ReadsWrittenDatesInTheirZone) {
    const TimeZone berlin = TimeZone::Find("Europe/Berlin").value();
    const std::pair<const char*, const char*> cases[] = {
        {"2027-01-10T15:00:00Z", "2027-01-10T15:00:00Z"},
        {"2027-01-10T15:00:00.25+05:30", "2027-01-10T09:30:00Z"},
        {"1/10/2027 3:00:00 PM", "2027-01-10T14:00:00Z"},
        {"1/1/0001 0:00Z", "0001-01-01T00:00:00Z"},
        {"2027-07-01", "2027-06-30T22:00:00Z"},
        {"2027-03-28 02:30", "2027-03-28T01:30:00Z"}, // skipped by the change to summer time
        {"2027-10-31 02:30", "2027-10-31T00:30:00Z"}, // repeated by the change back
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(IsoText(ParseDateTime(text, berlin).value_or(UtcTime{})), expected) << text;
    for (const char* text : {"", "tomorrow", "2027-02-30", "2027-01-10 and more"})
        EXPECT_FALSE(ParseDateTime(text)) << text;
}

} // namespace
} // namespace Vantor
