#pragma once
// The product's own texts, one place for the whole program: the web site that the
// banners and the about box open, and the notice the about box shows.

#include <string_view>

namespace zentrel {

// The project's web site: the about box's link caption and the address the banners open.
inline constexpr std::string_view WebSiteAddress = "https://zentrel.org/";

// Two lines joined by a carriage return and a line feed.
inline constexpr std::string_view CopyrightNotice = "Copyright © 2026 l'équipe Zentrel\r\nTous droits réservés.";

}  // namespace zentrel
