/*
 * Holds fixed web addresses as views of string literals, which stay valid for as long as the
 * program runs.
 */
#pragma once

#include <string_view>

namespace vantor::WebAddress {

constexpr std::string_view kWebSite = "https://www.example.com";
constexpr std::string_view kSocialPage = "https://social.example.com/aerovex";
constexpr std::string_view kVideoChannel = "https://video.example.com/aerovex";
constexpr std::string_view kProductPage = "https://shop.example.com/quillon";

}  // namespace vantor::WebAddress
