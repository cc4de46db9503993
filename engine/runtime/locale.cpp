/*
 * Turns the system's first preferred locale into a profile language, "en" if there is none;
 * Chinese splits by country, with Hong Kong and Macau joining "zh-TW".
 */
#include "engine/runtime/locale.h"

#include <SDL.h>

namespace engine {

std::string preferred_language() {
    SDL_Locale* const locales = SDL_GetPreferredLocales();
    const bool is_known = locales && locales->language;
    const std::string language = is_known ? locales->language : "en";
    const std::string country = is_known && locales->country ? locales->country : "";
    // Both strings are copied by now.
    SDL_free(locales);
    if (language != "zh") return language;
    return country == "TW" || country == "HK" || country == "MO" ? "zh-TW" : "zh-CN";
}

} // namespace engine
