/*
 * Feeds JSON text to the config parser and checks what survives: whether promotion is enabled,
 * which settings and ads are read, which campaigns apply, and which creatives are dropped. Most
 * tests are tables of JSON members with an expected outcome, wrapped into an object by a small
 * helper. Date checks use one fixed instant, so results do not depend on the day the tests run.
 * The rule throughout is that bad input costs its own part and does not throw.
 */
#include "cross_promo/config/config_parser.h"

#include <gtest/gtest.h>

namespace Vantor::CrossPromo {
namespace {

using namespace ConfigParser;

// The date cases below lie exactly at, just after or before this instant, so changing it changes
// their expected results.
UtcTime Now() {
    return ParseDateTime("2027-01-10T15:00:00Z").value();
}
// Adds the braces, so a case lists bare members. Text that is not valid JSON makes value() throw,
// which points to a mistake in the test itself.
Json Members(const std::string& text) {
    return Json::Parse("{" + text + "}").value();
}

TEST(ConfigParser, WhatIsNoDocumentIsDisabled) {
    // A numeric 1 does not count as enabled, though the text "TRUE" does in the next test. The
    // long run of brackets is nested 200,000 deep and must end as a disabled config, not as an
    // exhausted stack.
    const std::string cases[] = {"",
                                 "nonsense",
                                 "[1]",
                                 "{}",
                                 R"({"globalSettings":[]})",
                                 R"({"globalSettings":{"enabled":1}})",
                                 std::string(200'000, '[')};
    for (const std::string& text : cases)
        EXPECT_FALSE(Parse(text, "game", Now()).Enabled) << text.substr(0, 40);
}

TEST(ConfigParser, ReadsSettingsAndSkipsWhatItCannotUse) {
    // The number 7, the campaign whose creatives are an object, and the null creative are skipped
    // without losing their neighbours. Two ads with the same adId are both kept.
    const CrossPromoConfig config = Parse(R"({
        "globalSettings": {"enabled": "TRUE", "maxCacheSizeMB": 4096, "defaultRewardedMinimumViewDurationSeconds": "2.5"},
        "campaigns": [7, {"active": true, "creatives": {}}, {"campaignId": 12, "active": true, "creatives": [
            null, {"adId": "a", "adType": "rewarded", "assets": {"imageUrl": "u"}},
            {"adId": "a", "adType": "app_open", "assets": {"imageUrl": "u"}, "storeLinks": {"android": "s"}}]}]})",
                                          "game", Now());
    // 4096 times 1,048,576 is 4,294,967,296, one more than 32 unsigned bits can hold, so the size
    // needs a 64-bit type.
    EXPECT_EQ(config.MaxCacheSizeBytes, 4'294'967'296);
    // Stops the test here on a wrong count, because the lines below index both ads.
    ASSERT_EQ(config.AllAds.size(), 2u);

    const auto timers = [](const CrossPromoAd& ad) {
        return std::tuple(ad.AdType, ad.CloseButtonDelaySeconds, ad.SkipButtonDelaySeconds,
                          ad.RewardedMinViewSeconds);
    };
    // The 2.5 seconds from the global settings, given there as text, reach the rewarded ad. The
    // app_open ad is read as an interstitial and gets 5 instead.
    EXPECT_EQ(timers(*config.AllAds[0]), std::tuple(AdType::Rewarded, -1, -1, 2.5));
    EXPECT_EQ(timers(*config.AllAds[1]), std::tuple(AdType::Interstitial, 0, 5, 5));
    EXPECT_EQ(config.AllAds[1]->CampaignId, "12");
    EXPECT_EQ(config.AllAds[1]->StoreLink, "s");
}

TEST(ConfigParser, ReadsIntegersLeniently) {
    // Fractions are cut towards zero. An oversized whole number keeps its low 32 bits, so
    // 4294967297, which is 2^32 + 1, gives 1, whereas 1e300 stops at the largest int. The same
    // 4294967297 in quotes gives the default, as do true, null and an array.
    const std::pair<std::string, int> cases[] = {
        {"12.9", 12}, {"-12.9", -12},    {"\"7\"", 7},          {"true", 10},          {"null", 10},
        {"[]", 10},   {"4294967297", 1}, {"1e300", 2147483647}, {"\"4294967297\"", 10}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(GetInt(Members("\"n\":" + value), "n", 10), expected) << value;
}

TEST(ConfigParser, FiltersCampaignsByDateAndGame) {
    // Both date limits are inclusive: 17:00 at +02:00 is 15:00 UTC, exactly now. A bare date means
    // its midnight, so an end on the same day has already passed. An unreadable date sets no
    // limit. An empty include list shuts out the game, while a missing list or a mode in other
    // capitals filters nothing. Game identifiers are compared with case.
    const std::pair<std::string, bool> cases[] = {
        {R"("startDate":"2027-01-10T15:00:00Z","endDate":"2027-01-10T17:00:00+02:00")", true},
        {R"("startDate":"2027-01-10T15:00:01")", false},
        {R"("endDate":"2027-01-10")", false},
        {R"("startDate":"soon")", true},
        {R"("targetGames":{"mode":"include","gameIds":[null,"game"]})", true},
        {R"("targetGames":{"mode":"include","gameIds":[]})", false},
        {R"("targetGames":{"mode":"include"})", true},
        {R"("targetGames":{"mode":"Include","gameIds":[]})", true},
        {R"("targetGames":{"mode":"exclude","gameIds":["game"]})", false},
        {R"("targetGames":{"mode":"exclude","gameIds":["Game"]})", true},
    };
    for (const auto& [members, expected] : cases)
        EXPECT_EQ(IsCampaignEligible(Members(R"("active":true,)" + members), "game", Now()), expected)
            << members;
    // A campaign without the active member does not run.
    EXPECT_FALSE(IsCampaignEligible(Members(""), "game", Now()));
    // The sixth case, an empty include list, refuses "game" but lets an empty game identifier
    // through.
    EXPECT_TRUE(IsCampaignEligible(Members(R"("active":true,)" + cases[5].first), "", Now()));
}

TEST(ConfigParser, DropsACreativeThatLacksItsMedia) {
    const std::string iconBanner = R"("adId":"a","adType":"banner","bannerFormat":1,)";
    // The first case has its image but no adId, which is enough to drop it. Setting bannerFormat
    // to 1 changes the needed media from image to icon, and such a banner is dropped when it is a
    // video even though its icon is there.
    const std::pair<std::string, bool> cases[] = {
        {R"("assets":{"imageUrl":"u"})", false},
        {R"("adId":"a","adType":"banner","assets":{"iconUrl":"u"})", false},
        {R"("adId":"a","mediaType":"video","assets":{"videoUrl":"u"})", true},
        {R"("adId":"a","mediaType":"video","assets":{"imageUrl":"u"})", false},
        {iconBanner + R"("assets":{"iconUrl":"u"})", true},
        {iconBanner + R"("assets":{"imageUrl":"u"})", false},
        {iconBanner + R"("mediaType":"video","assets":{"iconUrl":"u"})", false},
    };
    for (const auto& [members, isKept] : cases)
        EXPECT_EQ(ParseCreative(Members(members), "", {}) != nullptr, isKept) << members;
}

} // namespace
} // namespace Vantor::CrossPromo
