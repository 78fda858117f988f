#pragma once

#include "publisher_sdk/event_dispatcher.h"

namespace Vantor::Nimbrel::Sdk {

/// How many parameters `ToFirebaseParameters` adds to every event.
inline constexpr std::size_t AddedParameterCount = 2;

/// The stored form of a map's members, in order and without the nulls. What is no number becomes text.
EventDispatcher::Parameters ToTypedParameters(const Json::Map& parameters);

/// What Firebase is sent: the parameters that still parse as their type, then "event_type" and "session",
/// which replace any stored under those keys.
Json::Map ToFirebaseParameters(const EventDispatcher::Parameters& parameters, int session);

/// For trace lines: as queued, and as sent.
std::string Describe(const EventDispatcher::Parameters& parameters);
std::string DescribeSent(EventDispatcher::Parameters parameters, int session);

/// A name that Firebase takes: up to 40 ASCII letters, digits and underscores, a letter first.
/// An empty key stays empty.
std::string SanitizeKey(std::string_view key);

} // namespace Vantor::Nimbrel::Sdk
