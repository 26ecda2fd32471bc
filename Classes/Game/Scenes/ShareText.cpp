/*
 * Words the shared message for a platform, using one title both in the quotation and as the
 * hashtag; iPhone and iPad share a wording.
 */
#include "Classes/Game/Scenes/ShareText.h"

#include "Engine/Core/Format.h"

using namespace engine;

std::string shareText(Platform platform) {
    constexpr const char* TitleWord = "ぽこぺん";
    switch (platform) {
        case Platform::Android: return format("Android アプリゲーム「%s」 #%s", TitleWord, TitleWord);
        case Platform::IPhone:
        case Platform::IPad: return format("iPhone アプリゲーム「%s」 #%s", TitleWord, TitleWord);
    }
    return "";
}
