#pragma once

#include "core/json.h"
#include "core/time.h"
#include "cross_promo/config/cross_promo_config.h"

namespace Vantor::CrossPromo::ConfigParser {

/// Never fails: what cannot be read keeps its default, and the default document is disabled.
CrossPromoConfig Parse(std::string_view json, std::string_view currentGameId, UtcTime now);

/// Active, within its dates (both inclusive), and aimed at this game.
bool IsCampaignEligible(const Json& campaign, std::string_view currentGameId, UtcTime now);

/// Null for a creative that lacks its id or the media that it needs.
AdPointer ParseCreative(const Json& creative, std::string campaignId, const CrossPromoConfig& config);

std::string ResolveStoreLink(const Json& storeLinks);

/// Lenient readers: a value of another kind is read through its text form, and else gives the fallback.
std::string GetString(const Json& map, std::string_view key, std::string_view fallback = {});
int GetInt(const Json& map, std::string_view key, int fallback);
float GetFloat(const Json& map, std::string_view key, float fallback);
bool GetBool(const Json& map, std::string_view key, bool fallback);

/// Null for any other kind of value.
const Json* GetDict(const Json& map, std::string_view key);
const Json::List* GetList(const Json& map, std::string_view key);

} // namespace Vantor::CrossPromo::ConfigParser
